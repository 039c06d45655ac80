// @vitest-environment node
// After an edit the views, their day groups and the sidebar's counts are patched with the edited
// tasks alone. Whatever the edits, and in zones whose clocks change within the days shown, they
// must be what a fresh start gives.
import { describe, expect, it, vi } from 'vitest';
import { seededRandom } from '../../tests/kit/random';
import {
  addDays,
  dayLoad,
  derivationOf,
  groupTasksByDay,
  liveTags,
  normalizeFilterRules,
  openCountOf,
  orderedTags,
  sidebarCounts,
  taskChanges,
  viewTasks,
  todayStr,
  type ListSortMode,
  type SavedFilter,
  type Task,
  type View,
} from '../model';
import { createVeskStore } from './createVeskStore';

// Late on the Saturday before Europe's clocks go forward; Sydney's go back within the week shown.
const NOW = new Date(2026, 2, 28, 22, 30).getTime();
const TODAY = todayStr(NOW);
const MODES: readonly ListSortMode[] = ['smart', 'date', 'alpha', 'newest', 'oldest', 'manual'];
const RULES: readonly unknown[] = [
  { tags: ['work'] },
  { priorities: [2, 3], due: 'week' },
  { query: 'a' },
  { lists: ['inbox'], due: 'overdue' },
  { due: 'range', dueFrom: addDays(TODAY, 0), dueTo: addDays(TODAY, 2) },
  { status: 'done' },
  { status: 'all', due: 'today' },
  { due: 'none', tags: ['home', 'work'], tagMatch: 'all' },
];

/** The same state in plain maps, which cannot tell their changes: every view starts afresh. */
function fresh<T extends { tasks: ReadonlyMap<string, Task> }>(s: T): T {
  return { ...s, tasks: new Map(s.tasks) };
}

/** A second copy of the model with caches of its own, so answers from scratch leave the first copy's alone. */
async function modelFromScratch(): Promise<typeof import('../model')> {
  vi.resetModules();
  return import('../model');
}

function pick<T>(rnd: () => number, items: readonly T[]): T {
  return items[Math.floor(rnd() * items.length)]!;
}

function filledStore(rnd: () => number) {
  const clock = { now: NOW - 3_600_000 };
  const store = createVeskStore({ now: () => (clock.now += 1000) });
  const s = () => store.getState();
  const lists = MODES.map((mode) => {
    const id = s().addList(`List ${mode}`).id;
    s().updateList(id, { sortMode: mode });
    return id;
  });
  const due = (): Task['due'] => {
    if (rnd() < 0.25) return null;
    const date = addDays(TODAY, Math.floor(rnd() * 12) - 4);
    return { date, time: rnd() < 0.4 ? pick(rnd, ['00:30', '09:00', '21:00', '22:45', '23:59']) : null };
  };
  const input = () => ({
    title: pick(rnd, ['alpha', 'Bravo', 'charlie', 'delta', ' echo', 'Alpha']),
    listId: rnd() < 0.3 ? null : pick(rnd, lists),
    priority: pick(rnd, [0, 1, 2, 3] as const),
    due: due(),
    tags: rnd() < 0.3 ? ['work'] : rnd() < 0.2 ? ['Home', 'work'] : [],
  });
  s().addTasks(Array.from({ length: 70 }, input));
  const filters: SavedFilter[] = RULES.map((rules, i) => ({ id: `f${i}`, name: `F${i}`, color: '#000', icon: null, sortOrder: i, rules: normalizeFilterRules(rules) }));
  s().updateSettings({ savedFilters: filters });
  const ids = () => [...s().tasks.keys()];
  const someTask = () => pick(rnd, ids());
  let cursor = 0;
  // What another device wrote, as a sync pass brings it: newer versions of a few tasks (some
  // ticked off or binned there) and a task made there.
  const fromServer = (): Task[] => {
    const newer = [someTask(), someTask()].map((id): Task => {
      const t = s().tasks.get(id)!;
      const done = rnd() < 0.3;
      const binned = !done && rnd() < 0.2;
      return {
        ...t,
        title: pick(rnd, ['xray', 'alpha', 'Bravo']),
        due: due(),
        listId: rnd() < 0.3 ? null : pick(rnd, lists),
        tags: rnd() < 0.5 ? ['work'] : [],
        status: done ? 'done' : 'open',
        completedAt: done ? clock.now : null,
        deleted: binned,
        binnedAt: binned ? clock.now : null,
        updatedAt: t.updatedAt + 60_000,
      };
    });
    const model = s().tasks.get(someTask())!;
    return [...newer, { ...model, id: `remote${cursor}`, title: 'from elsewhere', due: due(), status: 'open', completedAt: null, deleted: false, binnedAt: null }];
  };
  const edits: readonly (() => void)[] = [
    () => s().completeTask(someTask()),
    () => s().reopenTask(someTask()),
    () => s().updateTask(someTask(), { title: pick(rnd, ['zulu', 'Alpha', 'mike']) }),
    () => s().updateTask(someTask(), { due: due() }),
    () => s().moveTaskToList(someTask(), rnd() < 0.3 ? null : pick(rnd, lists)),
    () => s().updateTask(someTask(), { priority: pick(rnd, [0, 1, 2, 3] as const) }),
    () => s().updateTask(someTask(), { tags: rnd() < 0.5 ? [] : ['work'] }),
    () => s().updateTask(someTask(), { someday: rnd() < 0.5 }),
    () => s().updateTask(someTask(), { startDate: rnd() < 0.3 ? null : addDays(TODAY, Math.floor(rnd() * 4) - 1) }),
    () => s().setTaskAfter(someTask(), rnd() < 0.3 ? null : someTask()),
    () => s().updateTask(someTask(), { sessions: rnd() < 0.3 ? [] : [{ id: 's', date: addDays(TODAY, Math.floor(rnd() * 5) - 1), time: '10:00', minutes: 30 }] }),
    () => s().updateTask(someTask(), { recurrence: { freq: 'daily', interval: 1 } as never, due: { date: TODAY, time: null } }),
    () => s().deleteTask(someTask()),
    () => s().undeleteTask(someTask()),
    () => s().addTask(input()),
    () => s().reorderTask(someTask(), rnd() < 0.2 ? null : someTask()),
    () => s().updateTasks([someTask(), someTask(), someTask()], { priority: 3, addTags: ['home'] }),
    () => s().updateTasks([someTask(), someTask()], { removeTags: ['work', 'home'] }),
    () => s().applyServerChanges({ tasks: fromServer() }, ++cursor),
  ];
  return { s, lists, edits, input };
}

type Scratch = Awaited<ReturnType<typeof modelFromScratch>>;
type Shown = readonly { readonly view: View; readonly done: boolean }[];

function viewsOf(lists: readonly string[]): Shown {
  return [
    ...(['inbox', 'today', 'tomorrow', 'next3', 'upcoming', 'all', 'someday', 'completed'] as const).map((id) => ({ view: { kind: 'smart', id } as View, done: false })),
    { view: { kind: 'tag', name: 'home' }, done: false },
    ...lists.flatMap((id) => [false, true].map((done) => ({ view: { kind: 'list', id } as View, done }))),
    ...RULES.map((_, i) => ({ view: { kind: 'filter', id: `f${i}` } as View, done: false })),
  ];
}

/** Each view, its day groups and open count against the scratch copy's; how many came from a patch. */
function expectViewsFresh(s: ReturnType<typeof filledStore>['s'], scratch: Scratch, views: Shown, now: number, step: string): number {
  let patched = 0;
  for (const { view, done } of views) {
    // Read as the list page reads them: a large view comes in pieces, patched after each edit.
    const held = viewTasks(s(), view, now, { done });
    const mine = [...held];
    const theirs = scratch.tasksForView(fresh(s()), view, now, { done });
    const where = `${JSON.stringify(view)} done ${done} after ${step}`;
    expect(
      mine.map((t) => t.id),
      where,
    ).toEqual(theirs.map((t) => t.id));
    expect(
      mine.every((t, i) => t === s().tasks.get(theirs[i]!.id)),
      where,
    ).toBe(true);
    expect(
      groupTasksByDay(held, now).map((g) => [g.key, [...g.tasks].map((t) => t.id)]),
      where,
    ).toEqual(scratch.groupTasksByDay(theirs, now).map((g) => [g.key, [...g.tasks].map((t) => t.id)]));
    expect(openCountOf(held), where).toBe(scratch.openCountOf(theirs));
    if (derivationOf(held)) patched++;
  }
  expect(sidebarCounts(s(), now), `counts after ${step}`).toEqual(scratch.sidebarCounts(fresh(s()), now));
  for (const day of [todayStr(now), addDays(todayStr(now), 1)]) {
    expect(dayLoad(s(), day, now), `the load of ${day} after ${step}`).toEqual(scratch.dayLoad(fresh(s()), day, now));
  }
  return patched;
}

/** The records a change's readers are handed: each task that differs, as the two maps hold it. */
function expectChangesOf(before: ReadonlyMap<string, Task>, after: ReadonlyMap<string, Task>): void {
  const byId = (a: readonly unknown[], b: readonly unknown[]) => String(a[0]).localeCompare(String(b[0]));
  const ids = new Set([...before.keys(), ...after.keys()]);
  const expected = [...ids].filter((id) => before.get(id) !== after.get(id)).map((id) => [id, before.get(id), after.get(id)]);
  const told = taskChanges(before, after)?.map((c) => [c.id, c.before, c.after]);
  expect(told?.sort(byId)).toEqual(expected.sort(byId));
}

describe('views and counts patched after edits', () => {
  it.each([1, 2, 3])('equal a fresh start after random edits (seed %i)', async (seed) => {
    const scratch = await modelFromScratch();
    const rnd = seededRandom(seed);
    const { s, lists, edits } = filledStore(rnd);
    const views = viewsOf(lists);
    let patched = 0;
    // The views' clock runs on by a few minutes an edit: past midnight into Sunday and, in
    // Europe, past the hour the clocks go forward, so timed dues turn overdue and the day turns.
    let now = NOW;
    for (let step = 0; step < 120; step++) {
      now += 3 * 60_000;
      pick(rnd, edits)();
      // Some views sit out a few edits: they are then patched across several.
      patched += expectViewsFresh(
        s,
        scratch,
        views.filter(() => rnd() < 0.7),
        now,
        `step ${step}`,
      );
      const tags = liveTags(s().tags);
      expect(
        orderedTags(tags, s().tasks, 'recent').map((t) => t.name),
        `tags after step ${step}`,
      ).toEqual(scratch.orderedTags(tags, fresh(s()).tasks, 'recent').map((t) => t.name));
    }
    // Most answers came from a patch, not from a fresh start.
    expect(patched).toBeGreaterThan(500);
  });

  it('a day’s load follows the task another one waits for', async () => {
    const scratch = await modelFromScratch();
    const store = createVeskStore({ now: () => NOW });
    const s = () => store.getState();
    const today = { date: TODAY, time: null };
    const [first, then] = s().addTasks([
      { title: 'first', due: today },
      { title: 'then', due: today },
    ]);
    s().setTaskAfter(then!.id, first!.id);
    const steps: readonly [string, () => void, number][] = [
      ['the second waits', () => undefined, 1],
      ['the first done', () => s().completeTask(first!.id), 1],
      ['the first open again', () => s().reopenTask(first!.id), 1],
      ['the first binned', () => s().deleteTask(first!.id), 1],
      ['the first back', () => s().undeleteTask(first!.id), 1],
      ['the second waits for nothing', () => s().setTaskAfter(then!.id, null), 2],
    ];
    for (const [step, edit, open] of steps) {
      edit();
      const load = dayLoad(s(), TODAY, NOW);
      expect(load, step).toEqual(scratch.dayLoad(fresh(s()), TODAY, NOW));
      expect(load.open, step).toBe(open);
    }
  });

  // An import adds its tasks in batches of thousands, each landing all over every view's order
  // (any due, priority and list, some done); a sync brings as many newer versions at once. A batch
  // as large as an import's is patched into every view like a small one, not made afresh; so are
  // three of them at once, as a view not drawn while the page was busy meets them.
  it.each([4, 5])('equal a fresh start after batches of new and changed tasks (seed %i)', async (seed) => {
    const scratch = await modelFromScratch();
    const rnd = seededRandom(seed);
    const { s, lists, input } = filledStore(rnd);
    const views = viewsOf(lists);
    expectViewsFresh(s, scratch, views, NOW, 'the start');
    const patched = new Map<number, number>();
    let cursor = 0;
    for (const size of [17, 60, 1, 300, 700, 2_000, 6_000]) {
      const before = s().tasks;
      s().addTasks(
        Array.from({ length: size }, () => ({ ...input(), done: rnd() < 0.15 })),
        { imported: true },
      );
      expectChangesOf(before, s().tasks);
      patched.set(size, expectViewsFresh(s, scratch, views, NOW, `a batch of ${size}`));
      const newer = [...s().tasks.values()]
        .filter(() => rnd() < 0.2)
        .map((t): Task => ({ ...t, due: rnd() < 0.5 ? t.due : null, priority: pick(rnd, [0, 1, 2, 3] as const), sortOrder: Math.floor(rnd() * 50), updatedAt: t.updatedAt + 60_000 }));
      const was = s().tasks;
      s().applyServerChanges({ tasks: newer }, ++cursor);
      expectChangesOf(was, s().tasks);
      expectViewsFresh(s, scratch, views, NOW, `${newer.length} newer versions after the batch of ${size}`);
    }
    for (const size of [2_000, 6_000]) {
      expect(patched.get(size)).toBeGreaterThanOrEqual(patched.get(17)!);
      expect(patched.get(size)).toBeGreaterThan(views.length / 2);
    }
  });
});
