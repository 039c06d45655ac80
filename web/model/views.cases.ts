// Table cases of the views, run once per device zone: the answers are the same wherever the
// device is, because every due is a local day, also on the days the clock changes.
import { describe, expect, it } from 'vitest';
import { clockChangeDays, dayLength, daysAroundClockChanges } from '../../tests/kit/clockChanges';
import { seededRandom } from '../../tests/kit/random';
import { sidebarCounts, badgeCount } from './counts';
import { addDays, daysBetween, fromDateStr, timeOfMinutes, toDateStr } from './days';
import { normalizeFilterRules, type FilterRules } from './filterRules';
import { describeFilter, matchesFilter } from './filters';
import { groupBySection, groupDay, groupTasksByDay, groupTasksByList } from './grouping';
import { firstOpenTasks, sortListTasks, sortOpenTasks } from './order';
import type { List, ListSortMode, Task } from './records';
import { doneSearchPeriod } from './search';
import type { SavedFilter } from './settings';
import type { View, ViewState } from './view';
import { completedTasksForView, tasksForView } from './views';
import { dueDay } from './sessions';
import { deviceTimeZone } from './zones';

/** 2026-03-15 (a Sunday) at 10:00 on the device's clock. */
export function fixedNow(): number {
  return new Date(2026, 2, 15, 10, 0).getTime();
}

let order = 0;
export function task(id: string, fields: Partial<Task> = {}): Task {
  order += 1;
  return {
    id,
    createdAt: 1_000 + order,
    updatedAt: 1_000 + order,
    deleted: false,
    listId: null,
    shareId: null,
    assigneeId: null,
    title: id,
    notes: '',
    status: 'open',
    priority: 0,
    due: null,
    recurrence: null,
    reminderMinutes: null,
    reminders: [],
    durationMinutes: null,
    tags: [],
    subtasks: [],
    deadline: null,
    postponeCount: 0,
    target: null,
    targetUnit: null,
    progress: null,
    targetStep: null,
    sortOrder: order,
    completedAt: null,
    ...fields,
  };
}

export function list(id: string, fields: Partial<List> = {}): List {
  return { id, createdAt: 1, updatedAt: 1, deleted: false, name: id, color: '#888', icon: null, sortOrder: 0, archived: false, ...fields };
}

export function stateOf(tasks: readonly Task[], lists: readonly List[] = [], savedFilters: readonly SavedFilter[] = []): ViewState {
  return { tasks: new Map(tasks.map((t) => [t.id, t])), lists: new Map(lists.map((l) => [l.id, l])), savedFilters };
}

const day = (d: number) => `2026-03-${String(d).padStart(2, '0')}`;
const allDay = (d: number) => ({ date: day(d), time: null });
const at = (d: number, time: string) => ({ date: day(d), time });
const doneAt = (d: number, hour = 12) => new Date(2026, 2, d, hour).getTime();
const ids = (tasks: Iterable<Task>) => [...tasks].map((t) => t.id);

function world(): ViewState {
  const tasks = [
    task('yesterday', { due: allDay(14), tags: ['home'] }),
    task('today8', { due: at(15, '08:00'), priority: 1 }),
    task('todayAllDay', { due: allDay(15) }),
    task('tomorrow', { due: allDay(16), listId: 'work' }),
    task('in2', { due: allDay(17), listId: 'work', sectionId: 's1' }),
    task('in5', { due: allDay(20), priority: 3, tags: ['home'] }),
    task('in9', { due: allDay(24), listId: 'gone' }),
    task('noDue', { listId: 'work', notes: 'Call the plumber' }),
    task('session', { sessions: [{ id: 's', date: day(16), time: '09:00', minutes: 30 }] }),
    task('waits', { due: allDay(15), afterId: 'noDue', listId: 'work' }),
    task('shelf', { someday: true, due: allDay(15) }),
    task('starts', { startDate: day(18), due: allDay(15) }),
    task('doneToday', { status: 'done', completedAt: doneAt(15), listId: 'work' }),
    task('doneLastWeek', { status: 'done', completedAt: doneAt(5) }),
    task('binned', { deleted: true, due: allDay(15) }),
  ];
  const filters: SavedFilter[] = [
    { id: 'f-home', name: 'Home', color: '#000', icon: null, sortOrder: 0, rules: normalizeFilterRules({ tags: ['home'] }) },
    { id: 'f-done', name: 'Done', color: '#000', icon: null, sortOrder: 1, rules: normalizeFilterRules({ status: 'done' }) },
  ];
  return stateOf(tasks, [list('work', { sections: [{ id: 's1', name: 'Later', sortOrder: 1 }] }), list('gone', { deleted: true })], filters);
}

export function viewCases(): void {
  const now = fixedNow();

  describe('tasksForView', () => {
    it.each<[string, View, string[]]>([
      ['today: due today or earlier, or a session today; ready only', { kind: 'smart', id: 'today' }, ['yesterday', 'todayAllDay', 'today8']],
      ['tomorrow: due tomorrow or a session tomorrow', { kind: 'smart', id: 'tomorrow' }, ['tomorrow', 'session']],
      ['next3: overdue included, sessions count', { kind: 'smart', id: 'next3' }, ['yesterday', 'todayAllDay', 'today8', 'tomorrow', 'in2', 'session']],
      ['upcoming: seven days', { kind: 'smart', id: 'upcoming' }, ['yesterday', 'todayAllDay', 'today8', 'tomorrow', 'in2', 'in5', 'session']],
      ['inbox: deleted lists count as the Inbox; deferred tasks do not', { kind: 'smart', id: 'inbox' }, ['yesterday', 'todayAllDay', 'today8', 'in5', 'in9', 'session']],
      ['someday: the shelf, then later starts', { kind: 'smart', id: 'someday' }, ['shelf', 'starts']],
      ['all: waiting ones at the end', { kind: 'smart', id: 'all' }, ['yesterday', 'todayAllDay', 'today8', 'tomorrow', 'in2', 'in5', 'in9', 'noDue', 'session', 'waits', 'shelf', 'starts']],
      ['completed: newest first', { kind: 'smart', id: 'completed' }, ['doneToday', 'doneLastWeek']],
      ['a list: its open tasks, waiting last', { kind: 'list', id: 'work' }, ['tomorrow', 'in2', 'noDue', 'waits']],
      ['a tag, in any case', { kind: 'tag', name: 'HOME' }, ['yesterday', 'in5']],
      ['a search in notes', { kind: 'search', query: ' plumber ' }, ['noDue']],
      ['a done search', { kind: 'search', query: 'what did I finish last week?' }, ['doneLastWeek']],
      ['a saved filter', { kind: 'filter', id: 'f-home' }, ['yesterday', 'in5']],
      ['an unknown filter', { kind: 'filter', id: 'nope' }, []],
    ])('%s', (_, view, expected) => {
      expect(ids(tasksForView(world(), view, now))).toEqual(expected);
    });

    it('shows a list’s done tasks with the option, but not the done copies of a series', () => {
      const s = stateOf([
        task('open', { listId: 'l' }),
        task('done', { listId: 'l', status: 'done', completedAt: doneAt(14) }),
        task('copy', { listId: 'l', status: 'done', completedAt: doneAt(14), seriesId: 'x' }),
      ]);
      expect(ids(tasksForView(s, { kind: 'list', id: 'l' }, now, { done: true })).sort()).toEqual(['done', 'open']);
      expect(ids(tasksForView(s, { kind: 'list', id: 'l' }, now))).toEqual(['open']);
    });

    it('answers a done search for the week that starts on the chosen day, also after a change', () => {
      const s = { ...world(), weekStartsOn: 1 };
      const view: View = { kind: 'search', query: 'what did I finish this week' };
      const tuesday = task('tuesday', { status: 'done', completedAt: doneAt(10) });
      const tasks = new Map([...s.tasks, [tuesday.id, tuesday]]);
      expect(ids(tasksForView({ ...s, tasks }, view, now))).toEqual(['doneToday', 'tuesday']);
      // The same tasks with weeks from Sunday: today, the 15th, starts a new week.
      expect(ids(tasksForView({ ...s, tasks, weekStartsOn: 0 }, view, now))).toEqual(['doneToday']);
    });

    it('gives the same array while the maps and the day stay, a new one when the tasks change', () => {
      const s = world();
      const view: View = { kind: 'smart', id: 'all' };
      const first = tasksForView(s, view, now);
      expect(tasksForView(s, view, now + 60_000)).toBe(first);
      expect(tasksForView({ ...s, tasks: new Map(s.tasks) }, view, now)).not.toBe(first);
      expect(tasksForView(s, view, now + 86_400_000)).not.toBe(first);
    });
  });

  it.each<[View, string[]]>([
    [{ kind: 'smart', id: 'today' }, ['doneToday']],
    [{ kind: 'smart', id: 'inbox' }, ['doneLastWeek']],
    [{ kind: 'smart', id: 'next3' }, ['doneToday']],
    [{ kind: 'smart', id: 'upcoming' }, ['doneToday']],
    [{ kind: 'smart', id: 'all' }, ['doneToday', 'doneLastWeek']],
    [{ kind: 'smart', id: 'someday' }, []],
    [{ kind: 'list', id: 'work' }, ['doneToday']],
    [{ kind: 'filter', id: 'f-home' }, []],
  ])('completedTasksForView %j', (view, expected) => {
    expect(ids(completedTasksForView(world(), view, now))).toEqual(expected);
  });

  describe('sorting', () => {
    const tasks = [
      task('b-timed', { due: at(15, '08:00'), title: 'item 10' }),
      task('a-allday', { due: allDay(15), title: 'Item 9' }),
      task('none', { title: 'apple', createdAt: 5 }),
      task('high', { due: allDay(16), priority: 3, title: 'zed' }),
      task('low', { due: allDay(16), priority: 1, title: ' banana' }),
    ];
    it.each<[ListSortMode | undefined, string[]]>([
      [undefined, ['a-allday', 'b-timed', 'high', 'low', 'none']],
      ['smart', ['a-allday', 'b-timed', 'high', 'low', 'none']],
      ['date', ['b-timed', 'a-allday', 'high', 'low', 'none']],
      ['alpha', ['none', 'low', 'a-allday', 'b-timed', 'high']],
      ['newest', ['low', 'high', 'a-allday', 'b-timed', 'none']],
      ['oldest', ['none', 'b-timed', 'a-allday', 'high', 'low']],
      ['manual', ['b-timed', 'a-allday', 'none', 'high', 'low']],
    ])('mode %s', (mode, expected) => {
      expect(ids(sortListTasks(tasks, mode))).toEqual(expected);
    });
    it('keeps the manual order by sort order, then creation', () => {
      expect(ids(sortOpenTasks([task('x', { sortOrder: 2 }), task('y', { sortOrder: 1 })], true))).toEqual(['y', 'x']);
    });
    it('picks the first tasks of the smart order as sorting them all does, ties in the order given', () => {
      // Few distinct keys, so that most tasks tie with others on everything the order compares.
      const dues = [null, allDay(15), at(15, '08:00'), allDay(16), at(14, '23:30')];
      const many = Array.from({ length: 60 }, (_, i) => task(`t${i}`, { due: dues[(i * 7) % dues.length]!, priority: i % 3 === 0 ? 1 : 0, sortOrder: i % 4, createdAt: i % 2 }));
      for (const given of [many, [...many].reverse(), sortOpenTasks(many), [...sortOpenTasks(many)].reverse()]) {
        for (const count of [0, 1, 2, 7, 20, 59, 60, 61, 500]) expect(ids(firstOpenTasks(given, count)), `${count}`).toEqual(ids(sortOpenTasks(given).slice(0, count)));
      }
    });
  });

  it.each<[string, string | null]>([
    ['what did I finish last week', 'last week'],
    ['finish report', null],
    ['Done... THIS-month!', 'this month'],
    ['tasks I got done yesterday', 'yesterday'],
    ['ticked off today', 'today'],
    ['did', null],
    ['last week', null],
    ['undone last week', null],
  ])('doneSearchPeriod(%j) is %j', (query, period) => {
    expect(doneSearchPeriod(query)).toBe(period);
  });

  describe('filter rules', () => {
    const lists = new Map([
      ['work', list('work')],
      ['gone', list('gone', { deleted: true })],
    ]);
    it.each<[string, Partial<FilterRules>, Partial<Task>, boolean]>([
      ['lists ["inbox"] takes a task of a deleted list', { lists: ['inbox'] }, { listId: 'gone' }, true],
      ['lists ["inbox"] refuses a live list', { lists: ['inbox'] }, { listId: 'work' }, false],
      ['range without dates needs a due', { due: 'range' }, { due: allDay(1) }, true],
      ['range without dates refuses no due', { due: 'range' }, {}, false],
      ['range end is included', { due: 'range', dueFrom: day(10), dueTo: day(12) }, { due: allDay(12) }, true],
      ['range start is included', { due: 'range', dueFrom: day(10), dueTo: day(12) }, { due: allDay(9) }, false],
      ['overdue is by day', { due: 'overdue' }, { due: at(15, '08:00') }, false],
      ['week runs from today for seven days', { due: 'week' }, { due: allDay(21) }, true],
      ['week ends before today + 7', { due: 'week' }, { due: allDay(22) }, false],
      ['month ends before today + 30', { due: 'month' }, { due: { date: '2026-04-14', time: null } }, false],
      ['all tags needed', { tags: ['a', 'b'], tagMatch: 'all' }, { tags: ['a'] }, false],
      ['any tag is enough', { tags: ['a', 'b'] }, { tags: ['B'] }, true],
      ['priorities', { priorities: [2, 3] }, { priority: 1 }, false],
      ['status open refuses done', {}, { status: 'done' }, false],
      ['status all takes done', { status: 'all' }, { status: 'done' }, true],
      ['query reaches subtasks', { query: 'milk' }, { subtasks: [{ id: 's', title: 'Buy MILK', done: false }] }, true],
    ])('%s', (_, rules, fields, expected) => {
      expect(matchesFilter(task('t', fields), normalizeFilterRules(rules), now, lists)).toBe(expected);
    });

    it('normalises anything into rules', () => {
      expect(
        normalizeFilterRules({
          query: 7,
          tags: [' #Home ', 'home', '', 3],
          tagMatch: 'ALL',
          priorities: [3, 9, 0, 3],
          lists: [' a ', 'a'],
          due: 'soon',
          dueFrom: '2026-13-01',
          dueTo: '2026-12-31',
          status: 'x',
        }),
      ).toEqual({ query: '', tags: ['home'], tagMatch: 'any', priorities: [0, 3], lists: ['a'], due: 'any', dueFrom: null, dueTo: '2026-12-31', status: 'open' });
    });

    it('describes rules in one line', () => {
      const rules = normalizeFilterRules({ query: 'x', tags: ['a', 'b'], tagMatch: 'all', lists: ['inbox', 'gone?'], due: 'range', dueFrom: day(1), status: 'done' });
      expect(describeFilter(rules, lists)).toBe(`“x” · #a + #b · Inbox, that list · ${day(1)} – … · Done`);
      expect(describeFilter(normalizeFilterRules({}), lists)).toBe('Every open task');
    });
  });

  describe('grouping', () => {
    it('groups by the next relevant day, in key order', () => {
      const s = world();
      const groups = groupTasksByDay(tasksForView(s, { kind: 'smart', id: 'all' }, now), now);
      expect(groups.map((g) => [g.key, ids(g.tasks)])).toEqual([
        ['00-overdue', ['yesterday']],
        ['01-today', ['todayAllDay', 'today8', 'waits', 'shelf', 'starts']],
        ['02-tomorrow', ['tomorrow', 'session']],
        [`12-${day(17)}`, ['in2']],
        [`15-${day(20)}`, ['in5']],
        ['90-later', ['in9']],
        ['zz-nodate', ['noDue']],
      ]);
      expect(groups.map((g) => g.label).slice(0, 3)).toEqual(['Overdue', 'Today', 'Tomorrow']);
      expect([groupDay('01-today', now), groupDay('02-tomorrow', now), groupDay(`12-${day(17)}`, now), groupDay('90-later', now)]).toEqual([day(15), day(16), day(17), null]);
    });

    it('groups by list: the Inbox first, then lists in sidebar order, only those with tasks', () => {
      const lists = [list('b', { sortOrder: 2 }), list('a', { sortOrder: 1 }), list('empty'), list('x', { deleted: true })];
      const groups = groupTasksByList([task('1', { listId: 'b' }), task('2', { listId: 'x' }), task('3', { listId: 'a' })], lists, [{ id: 'f', name: 'F', listIds: ['b'], sortOrder: 0 }]);
      expect(groups.map((g) => [g.key, ids(g.tasks)])).toEqual([
        ['list:inbox', ['2']],
        ['list:b', ['1']],
        ['list:a', ['3']],
      ]);
    });

    it('groups by section: unsectioned first, empty sections kept, unknown sections unsectioned', () => {
      const l = list('l', {
        sections: [
          { id: 'b', name: 'B', sortOrder: 2 },
          { id: 'a', name: 'A', sortOrder: 1 },
        ],
      });
      const groups = groupBySection(l, [task('1', { sectionId: 'b' }), task('2', { sectionId: 'zz' })]);
      expect(groups.map((g) => [g.section?.id ?? null, ids(g.tasks)])).toEqual([
        [null, ['2']],
        ['a', []],
        ['b', ['1']],
      ]);
      expect(groupBySection(list('plain'), [], true)).toEqual([{ section: null, tasks: [] }]);
      expect(groupBySection(l, [], true).map((g) => g.section?.id)).toEqual(['a', 'b']);
    });
  });

  aroundClockChanges();
  placesEveryDueOnItsDay();

  describe('counts', () => {
    it('counts every view in one pass', () => {
      const c = sidebarCounts(world(), now, { habitsLeft: 2 });
      expect(c).toMatchObject({
        all: 12,
        inbox: 6,
        someday: 2,
        today: 3 + 2,
        tomorrow: 2,
        todayOverdue: 1,
        overdueNow: 2,
        next3: 6,
        upcoming: 7,
        byList: { work: 4 },
        byTag: { home: 2 },
        byFilter: { 'f-home': 2 },
      });
    });

    it.each<[string, number]>([
      ['off', 0],
      ['today', 3],
      ['overdue', 2],
      ['inbox', 6],
      ['all', 12],
      ['weird', 0],
    ])('badge %s', (mode, expected) => {
      expect(badgeCount(world(), mode, now)).toBe(expected);
    });

    it('counts only outside locked lists', () => {
      const hideWork = (s: ViewState): ViewState => ({ ...s, tasks: new Map([...s.tasks].filter(([, t]) => t.listId !== 'work')) });
      expect(badgeCount(world(), 'all', now, true, { withoutLocked: hideWork })).toBe(8);
    });
  });
}

const DAY_VIEWS = ['today', 'tomorrow', 'next3', 'upcoming'] as const;

function dayViewIds(state: ViewState, now: number): Record<(typeof DAY_VIEWS)[number], string[]> {
  const of = (id: (typeof DAY_VIEWS)[number]) => ids(tasksForView(state, { kind: 'smart', id }, now));
  return { today: of('today'), tomorrow: of('tomorrow'), next3: of('next3'), upcoming: of('upcoming') };
}

function countsOfDayViews(state: ViewState, now: number): Record<(typeof DAY_VIEWS)[number], number> {
  const c = sidebarCounts(state, now);
  return { today: c.today, tomorrow: c.tomorrow, next3: c.next3, upcoming: c.upcoming };
}

function aroundClockChanges(): void {
  describe('around clock changes', () => {
    it('runs in the zone it was started for, with the clock changes of that zone', () => {
      const zone = process.env.TZ ?? 'UTC';
      expect(deviceTimeZone(Date.now() + 5_000)).toBe(zone);
      expect(clockChangeDays().length).toBe(zone === 'UTC' || zone === 'Asia/Tokyo' ? 0 : 2);
    });

    // A due on every minute of the day and of the days either side, and one all day on each.
    describe.each(daysAroundClockChanges())('on %s', (day) => {
      const days = [addDays(day, -1), day, addDays(day, 1)];
      const tasks = days.flatMap((d) => [
        task(`${d} all day`, { due: { date: d, time: null } }),
        ...Array.from({ length: 1440 }, (_, m) => task(`${d} ${timeOfMinutes(m)}`, { due: { date: d, time: timeOfMinutes(m) } })),
      ]);
      const state = stateOf(tasks);
      const now = fromDateStr(day).getTime() + Math.floor(dayLength(day) / 2);
      const dueOn = (test: (date: string) => boolean) => ids(tasks.filter((t) => test(t.due!.date)));

      it('Today holds every due of the day to its last minute, Tomorrow every one of the next day', () => {
        const views = dayViewIds(state, now);
        expect(views.today.slice().sort()).toEqual(dueOn((d) => d <= day).sort());
        expect(views.tomorrow.slice().sort()).toEqual(dueOn((d) => d === days[2]).sort());
        expect(views.next3.length).toBe(tasks.length);
        expect(countsOfDayViews(state, now)).toEqual({ today: views.today.length, tomorrow: views.tomorrow.length, next3: tasks.length, upcoming: tasks.length });
      });

      it('orders the dues day by day, each day’s all-day due first', () => {
        const shown = tasksForView(state, { kind: 'smart', id: 'next3' }, now).map((t) => t.due!);
        const firsts = shown.map((due, i) => (i === 0 || shown[i - 1]!.date !== due.date ? due : null)).filter((due) => due !== null);
        expect(firsts).toEqual(days.map((d) => ({ date: d, time: null })));
      });
    });
  });
}

const FIXED_ZONES = ['UTC', 'America/New_York', 'Europe/Berlin', 'Australia/Lord_Howe', 'Asia/Kolkata', 'Pacific/Chatham'];

function placesEveryDueOnItsDay(): void {
  it('places every open due in the day view of its day, for random tasks and moments of a year (seeded)', () => {
    const random = seededRandom(20_260_329);
    const pick = <T>(items: readonly T[]): T => items[Math.floor(random() * items.length)]!;
    // Half the times near midnight and the small hours, where days and clock changes meet.
    const minute = () => (random() < 0.5 ? pick([0, 1, 59, 60, 90, 120, 150, 179, 180, 1380, 1410, 1438, 1439]) : Math.floor(random() * 1440));
    const start = new Date(2026, 0, 1).getTime();
    const changeDays = daysAroundClockChanges();
    for (let round = 0; round < 60; round++) {
      // Every other moment on a day around a clock change, the others anywhere in the year.
      const from = round % 2 === 0 ? start : fromDateStr(pick(changeDays)).getTime();
      const now = from + Math.floor(random() * (round % 2 === 0 ? 365 : 1) * 1440) * 60_000;
      const today = toDateStr(now);
      const tasks = Array.from({ length: 50 }, (_, i) => {
        const date = addDays(today, Math.floor(random() * 14) - 4);
        const time = random() < 0.25 ? null : timeOfMinutes(minute());
        const due = time !== null && random() < 0.3 ? { date, time, tz: pick(FIXED_ZONES) } : { date, time };
        return task(`r${round}t${i}`, { due, status: random() < 0.1 ? 'done' : 'open', completedAt: 1 });
      });
      const state = stateOf(tasks);
      const views = dayViewIds(state, now);
      const shownIn = (id: string) => DAY_VIEWS.map((view) => views[view].includes(id));
      for (const t of tasks) {
        const away = daysBetween(today, dueDay(t.due!));
        const expected = t.status === 'open' ? [away <= 0, away === 1, away <= 2, away <= 6] : [false, false, false, false];
        expect(shownIn(t.id), `${JSON.stringify(t.due)} ${t.status} at ${new Date(now).toISOString()}`).toEqual(expected);
      }
      for (const group of groupTasksByDay(tasksForView(state, { kind: 'smart', id: 'upcoming' }, now), now)) {
        const day = groupDay(group.key, now);
        if (day !== null) expect([...group.tasks].map((t) => dueDay(t.due!))).toEqual([...group.tasks].map(() => day));
      }
      const lengths = { today: views.today.length, tomorrow: views.tomorrow.length, next3: views.next3.length, upcoming: views.upcoming.length };
      expect(countsOfDayViews(state, now)).toEqual(lengths);
      expect(badgeCount(state, 'today', now)).toBe(lengths.today);
    }
  });
}
