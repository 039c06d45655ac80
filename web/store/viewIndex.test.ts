// @vitest-environment node
// The views patch what they know after an edit instead of starting again; whatever the edits,
// the answers must be those of a fresh start.
import { describe, expect, it, vi } from 'vitest';
import { dayLoad, deadlinesSoon, groupTasksByDay, normalizeFilterRules, sidebarCounts, tasksForView, type Task, type View } from '../model';
import { binnedTasks } from './binActions';
import { createVeskStore } from './createVeskStore';

const NOW = new Date(2026, 2, 15, 10).getTime();
const day = (n: number) => `2026-03-${String(15 + n).padStart(2, '0')}`;

/** The same state in plain maps, which cannot tell their changes: the views start afresh. */
function fresh<T extends { tasks: ReadonlyMap<string, Task> }>(s: T): T {
  return { ...s, tasks: new Map(s.tasks) };
}

/** A second copy of the model with caches of its own, so the answers from scratch leave the first copy's alone. */
async function modelFromScratch(): Promise<typeof import('../model')> {
  vi.resetModules();
  return import('../model');
}

const VIEWS: View[] = [
  { kind: 'smart', id: 'today' },
  { kind: 'smart', id: 'tomorrow' },
  { kind: 'smart', id: 'upcoming' },
  { kind: 'smart', id: 'all' },
  { kind: 'smart', id: 'completed' },
  { kind: 'smart', id: 'someday' },
  { kind: 'tag', name: 'work' },
];

describe('views and counts after edits', () => {
  it('equal a fresh start after every kind of edit', async () => {
    const scratch = await modelFromScratch();
    const store = createVeskStore({ now: () => NOW });
    const s = () => store.getState();
    const work = s().addList('Work').id;
    s().updateSettings({ savedFilters: [{ id: 'f', name: 'F', color: '#000', icon: null, sortOrder: 0, rules: normalizeFilterRules({ tags: ['work'], due: 'week' }) }] });
    const ids = s()
      .addTasks(
        Array.from({ length: 60 }, (_, i) => ({
          title: `T${i}`,
          listId: i % 2 ? work : null,
          tags: i % 3 ? [] : ['work'],
          due: i % 4 ? { date: day((i % 9) - 3), time: i % 5 ? null : '09:00' } : null,
        })),
      )
      .map((t) => t.id);
    const edits: (() => void)[] = [
      () => s().updateTask(ids[0]!, { due: { date: day(1), time: null } }),
      () => s().updateTask(ids[1]!, { tags: ['work'], priority: 3 }),
      () => s().moveTaskToList(ids[2]!, null),
      () => s().completeTask(ids[3]!),
      () => s().deleteTask(ids[4]!),
      () => s().updateTask(ids[5]!, { someday: true }),
      () => s().updateTask(ids[6]!, { afterId: ids[7]! }),
      () => s().addTask({ title: 'New', due: { date: day(0), time: null }, tags: ['work'] } as never),
      () => s().updateTask(ids[8]!, { sessions: [{ id: 'sess', date: day(1), time: '10:00', minutes: 30 }] }),
      () => s().updateTask(ids[9]!, { deadline: { date: day(2), time: null }, durationMinutes: 45 }),
      () => s().updateTask(ids[10]!, { deadline: { date: day(1), time: '09:00' } }),
      () => s().updateTask(ids[9]!, { deadline: { date: day(-1), time: null } }),
      () => s().completeTask(ids[10]!),
      () => s().deleteTask(ids[11]!),
      () => s().deleteTask(ids[9]!),
      () => s().undeleteTask(ids[11]!),
      () => s().updateTask(ids[12]!, { sessions: [{ id: 'today', date: day(0), time: '11:00', minutes: 20 }] }),
    ];
    // What the pages draw besides the views, each kept per tasks map and patched after an edit.
    const drawn = (m: typeof scratch | null, state: ReturnType<typeof s>) => {
      const tasks = m ? fresh(state).tasks : state.tasks;
      const model = m ?? { deadlinesSoon, dayLoad, groupTasksByDay, tasksForView };
      const today = model.tasksForView({ ...state, tasks }, { kind: 'smart', id: 'today' }, NOW);
      return {
        soon: model.deadlinesSoon(tasks, [], NOW).map((t) => t.id),
        // Plain records go through the tasks one by one: the same answer.
        soonOfRecords: deadlinesSoon([...state.tasks.values()], [], NOW).map((t) => t.id),
        binned: binnedTasks(m ? new Map(state.tasks) : state.tasks, NOW).map((t) => t.id),
        load: model.dayLoad({ tasks }, day(0), NOW),
        groups: model.groupTasksByDay(today, NOW).map((g) => [g.key, [...g.tasks].map((t) => t.id)]),
      };
    };
    for (const view of VIEWS) tasksForView(s(), view, NOW);
    sidebarCounts(s(), NOW);
    const answers: ReturnType<typeof drawn>[] = [drawn(null, s())];
    for (const edit of edits) {
      edit();
      for (const view of VIEWS) expect(tasksForView(s(), view, NOW).map((t) => t.id)).toEqual(scratch.tasksForView(fresh(s()), view, NOW).map((t) => t.id));
      expect(sidebarCounts(s(), NOW)).toEqual(scratch.sidebarCounts(fresh(s()), NOW));
      const mine = drawn(null, s());
      answers.push(mine);
      expect(mine).toEqual(drawn(scratch, s()));
      expect(mine.soon).toEqual(mine.soonOfRecords);
    }
    // The edits reached every part at least once.
    expect(answers.some((a) => a.soon.length === 2)).toBe(true);
    expect(answers.some((a) => a.binned.length === 2)).toBe(true);
    expect(answers.some((a) => a.load.open > 0 && a.load.plannedMinutes > 0)).toBe(true);
  });
});
