// Habits, focus sessions and the journal as agents see them. Days are the person's local days, so
// this runs in zones with clock changes too.
import { beforeEach, describe, expect, it } from 'vitest';
import { addDays, type Habit } from '../model';
import { agent, tool, world, type World } from './testFixture';

// Wednesday 11 March 2026, mid-morning where the person is.
const NOW = new Date(2026, 2, 11, 10, 0).getTime();
const TODAY = '2026-03-11';
const at = (day: string, hour: number, minute = 0) => {
  const [y, m, d] = day.split('-').map(Number) as [number, number, number];
  return new Date(y, m - 1, d, hour, minute).getTime();
};

const JOURNAL_READER = agent('journal', { canReadJournal: true });
const READER = agent('reader', { readOnly: true, canDelete: false });
const HOME_ONLY = agent('home', { lists: ['home0001'] });

let w: World;

beforeEach(() => {
  w = world([agent('all'), JOURNAL_READER, READER, HOME_ONLY]);
  w.env({ now: () => NOW });
});

function habit(name: string, extra: Partial<Habit> = {}): Habit {
  const added = w.store.getState().addHabit({ name, goal: extra.goal, unit: extra.unit ?? null, frequency: extra.frequency });
  if (!added) throw new Error('habit not added');
  const full = { ...added, createdAt: at('2026-03-01', 8), ...extra };
  w.store.setState({ habits: new Map(w.store.getState().habits).set(full.id, full) });
  return full;
}

function tick(h: Habit, day: string, count = 1): void {
  w.store.getState().setHabitCount(h.id, day, count);
}

describe('list_habits', () => {
  function readingHabit(): Habit {
    const read = habit('Read');
    for (const day of ['2026-03-07', '2026-03-08', '2026-03-10', TODAY]) tick(read, day);
    w.store.getState().skipHabit(read.id, '2026-03-09', true);
    return read;
  }

  it('gives each live habit its rhythm, counts and streaks; archived ones only when asked', async () => {
    const read = readingHabit();
    const water = habit('Water', { goal: 2, unit: 'glasses' });
    tick(water, TODAY, 1);
    habit('Old', { archived: true });

    const listed = await tool('all', 'list_habits');
    expect(listed.value).toEqual({
      count: 2,
      habits: [
        {
          id: read.id,
          name: 'Read',
          rhythm: 'Every day',
          times_a_day: 1,
          today: 1,
          // The skipped Monday breaks the run: the skip rule is off.
          current_streak: 2,
          best_streak: 2,
          streak_in: 'days',
          this_week: { done: 2, target: 7 },
          last_30_days_percent: 36,
        },
        {
          id: water.id,
          name: 'Water',
          rhythm: 'Every day',
          times_a_day: 2,
          unit: 'glasses',
          today: 1,
          current_streak: 0,
          best_streak: 0,
          streak_in: 'days',
          this_week: { done: 0, target: 7 },
          last_30_days_percent: 0,
        },
      ],
    });
    const all = (await tool('all', 'list_habits', { include_archived: true })).value as { habits: { name: string; archived?: true }[] };
    expect(all.habits.map((h) => [h.name, h.archived])).toEqual([
      ['Read', undefined],
      ['Water', undefined],
      ['Old', true],
    ]);
  });

  it.each<[string, object]>([
    ['the skip rule', { habitSkipsPause: true }],
    ['an away period', { awayPeriods: [{ id: 'a1', from: '2026-03-09', to: '2026-03-09', moved: false, createdAt: NOW }] }],
  ])('follows %s of the settings', async (_name, settings) => {
    readingHabit();
    w.store.getState().updateSettings(settings);
    const listed = (await tool('all', 'list_habits')).value as { habits: { current_streak: number; best_streak: number; last_30_days_percent: number }[] };
    expect(listed.habits[0]).toMatchObject({ current_streak: 4, best_streak: 4, last_30_days_percent: 40 });
  });

  it('follows each tick when asked again, and the goal when the habit changes', async () => {
    const read = readingHabit();
    const streaks = async () => ((await tool('all', 'list_habits')).value as { habits: { current_streak: number; best_streak: number }[] }).habits[0];
    expect(await streaks()).toEqual(expect.objectContaining({ current_streak: 2, best_streak: 2 }));
    tick(read, '2026-03-09');
    expect(await streaks()).toEqual(expect.objectContaining({ current_streak: 5, best_streak: 5 }));
    w.store.setState({ habits: new Map(w.store.getState().habits).set(read.id, { ...read, goal: 2 }) });
    expect(await streaks()).toEqual(expect.objectContaining({ current_streak: 0, best_streak: 0 }));
  });
});

describe('log_habit', () => {
  it.each<[string, object, { count: number; skipped?: true }]>([
    ['by name in any case, the daily goal by default', { habit: 'WATER' }, { count: 2 }],
    ['a count, truncated', { habit: 'Water', count: 2.9 }, { count: 2 }],
    ['a negative count as 0', { habit: 'Water', count: -3 }, { count: 0 }],
    ['count 0 unticks', { habit: 'Water', count: 0 }, { count: 0 }],
    ['null count as left out', { habit: 'Water', count: null }, { count: 2 }],
    ['a day skipped on purpose', { habit: 'Water', skipped: true, count: 5 }, { count: 0, skipped: true }],
  ])('%s', async (_name, args, expected) => {
    const water = habit('Water', { goal: 2 });
    tick(water, TODAY, 1);
    const logged = await tool('all', 'log_habit', args);
    expect(logged).toEqual({ error: null, value: { habit: 'Water', date: TODAY, ...expected, times_a_day: 2, current_streak: expected.count >= 2 ? 1 : 0, streak_in: 'days' } });
  });

  it('ticks an earlier day by id, which the habit then shows', async () => {
    const read = habit('Read');
    tick(read, TODAY);
    // Listed once before the tick, so that figures kept from the earlier store would show.
    const streak = async () => ((await tool('all', 'list_habits')).value as { habits: { current_streak: number }[] }).habits[0]?.current_streak;
    expect(await streak()).toBe(1);
    const logged = await tool('all', 'log_habit', { habit: read.id, date: addDays(TODAY, -1) });
    expect(logged.value).toMatchObject({ habit: 'Read', date: '2026-03-10', count: 1, current_streak: 2 });
    expect(await streak()).toBe(2);
  });

  it.each<[string, string, object]>([
    ['a later date', 'A habit can be ticked for today or earlier, not ahead.', { habit: 'Water', date: '2026-03-12' }],
    ['an impossible date', 'date must be YYYY-MM-DD.', { habit: 'Water', date: '2026-02-30' }],
    ['a date in words', 'date must be YYYY-MM-DD.', { habit: 'Water', date: 'yesterday' }],
    ['an unknown habit', 'No habit called Run.', { habit: 'Run' }],
    ['an archived habit', 'No habit called Old.', { habit: 'Old' }],
    ['a count in words', 'count must be a number, 0 or more.', { habit: 'Water', count: 'three' }],
    ['a count as a list', 'count must be a number, 0 or more.', { habit: 'Water', count: [1] }],
  ])('refuses %s and changes nothing', async (_name, text, args) => {
    habit('Water', { goal: 2 });
    habit('Old', { archived: true });
    w.env({ signedInUserId: () => 'user1' });
    const before = w.store.getState().habitLogs;
    expect(await tool('all', 'log_habit', args)).toEqual({ error: text, value: null });
    expect(w.store.getState().habitLogs).toBe(before);
    expect(w.service.takeAgentChanges).not.toHaveBeenCalled();
  });

  it('is refused to an agent that only reads or sees chosen lists, and spends one change', async () => {
    habit('Water');
    expect((await tool('reader', 'log_habit', { habit: 'Water' })).error).toMatch(/^This agent can only read\./);
    expect((await tool('home', 'log_habit', { habit: 'Water' })).error).toMatch(/^This agent can only see the lists the person chose/);
    w.env({ signedInUserId: () => 'user1' });
    expect((await tool('all', 'log_habit', { habit: 'Water' })).error).toBeNull();
    expect(w.service.takeAgentChanges).toHaveBeenCalledWith(1);
  });
});

describe('list_focus_sessions', () => {
  function session(start: number, minutes: number, extra: { kind?: string; taskId?: string | null; completed?: boolean } = {}) {
    return w.store
      .getState()
      .addFocusSession({ taskId: extra.taskId ?? null, kind: extra.kind ?? 'focus', startedAt: start, endedAt: start + minutes * 60_000, plannedMinutes: 25, completed: extra.completed ?? true });
  }

  beforeEach(() => {
    const homeTask = w.task('Write report', 'home0001');
    const secret = w.task('Secret plan', 'locked01');
    session(at(TODAY, 9, 5), 25, { taskId: homeTask.id });
    session(at(TODAY, 9, 30), 5, { kind: 'short_break' });
    session(at('2026-03-10', 23, 50), 30.4, { taskId: secret.id, completed: false });
    session(at('2026-03-04', 8), 20);
    session(at('2026-03-03', 8), 50);
    const gone = session(at(TODAY, 8), 10);
    w.store.getState().deleteFocusSession(gone.id);
  });

  it('lists the last week of focus newest first, with the task only when the agent sees it', async () => {
    const homeTask = [...w.store.getState().tasks.values()].find((t) => t.title === 'Write report')!;
    expect((await tool('all', 'list_focus_sessions')).value).toEqual({
      count: 3,
      total_minutes: 75,
      sessions: [
        { date: TODAY, started: '09:05', minutes: 25, kind: 'focus', completed: true, task: 'Write report', task_id: homeTask.id },
        { date: '2026-03-10', started: '23:50', minutes: 30, kind: 'focus', completed: false },
        { date: '2026-03-04', started: '08:00', minutes: 20, kind: 'focus', completed: true },
      ],
    });
  });

  it.each<[string, object, string[], number]>([
    ['breaks when asked, left out of the total', { include_breaks: true, from: TODAY }, ['09:30', '09:05'], 25],
    ['one day', { from: '2026-03-10', to: '2026-03-10' }, ['23:50'], 30],
    ['a window that reaches further back', { from: '2026-03-01' }, ['09:05', '23:50', '08:00', '08:00'], 125],
    ['from after to', { from: TODAY, to: '2026-03-10' }, [], 0],
  ])('%s', async (_name, args, started, total) => {
    const r = (await tool('all', 'list_focus_sessions', args)).value as { sessions: { started: string }[]; total_minutes: number };
    expect(r.sessions.map((s) => s.started)).toEqual(started);
    expect(r.total_minutes).toBe(total);
  });

  it.each<[object, string]>([
    [{ from: '2026-13-01' }, 'from must be YYYY-MM-DD.'],
    [{ to: '11/03/2026' }, 'to must be YYYY-MM-DD.'],
  ])('refuses %j', async (args, text) => {
    expect((await tool('all', 'list_focus_sessions', args)).error).toBe(text);
  });
});

describe('list_journal', () => {
  beforeEach(() => {
    const note = w.store.getState().setDayNote;
    note(TODAY, 'A good day.');
    note('2026-03-06', 'Rain all day');
    note('2026-03-05', '   ');
    note('2026-02-08', 'Too long ago');
    note('2026-02-07', 'Further back');
  });

  it('gives the last 30 days newest first, only to an agent with the journal right', async () => {
    expect((await tool('journal', 'list_journal')).value).toEqual({
      count: 2,
      entries: [
        { date: TODAY, text: 'A good day.' },
        { date: '2026-03-06', text: 'Rain all day' },
      ],
    });
    expect((await tool('all', 'list_journal')).error).toBe("This agent can't read the journal. The person can allow it in Quorvane: Settings → AI agents → Access.");
  });

  it.each<[object, string[] | string]>([
    [{ from: '2026-02-07', to: '2026-02-28' }, ['2026-02-08', '2026-02-07']],
    [{ to: '2026-03-06' }, ['2026-03-06']],
    [{ from: '' }, [TODAY, '2026-03-06']],
    [{ from: '2026-02-29' }, 'from must be YYYY-MM-DD.'],
  ])('%j', async (args, expected) => {
    const r = await tool('journal', 'list_journal', args);
    expect(r.error ?? (r.value as { entries: { date: string }[] }).entries.map((e) => e.date)).toEqual(expected);
  });
});
