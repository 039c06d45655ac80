import { describe, expect, it } from 'vitest';
import type { ConstantReminder, Task } from '../model';
import { RecordMap } from '../store';
import { reminderInstants, type ReminderInstant } from './instants';
import { LISTED_MAX, RING_CHUNK, createRingIndex, ringsBetween } from './ringIndex';
import { task } from './testHarness';

const FROM = Date.parse('2026-03-01T00:00:00Z');
const TO = Date.parse('2026-04-01T00:00:00Z');
const away = [{ id: 'a', from: '2026-03-20', to: '2026-03-21', moved: false, createdAt: 0 }];

function seed(): Task[] {
  return Array.from({ length: 40 }, (_, i) =>
    task({
      id: `task${String(i).padStart(8, '0')}`,
      due: i % 4 === 3 ? null : { date: `2026-03-${String(10 + (i % 15)).padStart(2, '0')}`, time: i % 3 ? '10:00' : null },
      reminders: i % 2 ? [30, 0] : [],
      reminderMinutes: i % 2 ? 30 : null,
      ...(i % 5 === 0 ? { sessions: [{ id: `s${i}`, date: '2026-03-15', time: '08:00', minutes: 30 }] } : {}),
      ...(i % 7 === 0 ? { afterId: 'task00000001' } : {}),
    }),
  );
}

type Edit = (tasks: RecordMap<Task>) => RecordMap<Task>;
const edit =
  (id: string, patch: Partial<Task>): Edit =>
  (tasks) =>
    tasks.with(id, { ...tasks.get(id)!, ...patch });

describe('the ring index', () => {
  // After each step the index must list what the plain function lists for the same tasks.
  it.each<[string, Edit[], ConstantReminder | null]>([
    ['no change', [], null],
    [
      'a reminder added, one removed, a due moved',
      [edit('task00000002', { reminders: [5] }), edit('task00000003', { reminders: [], reminderMinutes: null }), edit('task00000005', { due: { date: '2026-03-29', time: '07:15' } })],
      null,
    ],
    [
      'a task deleted from the map, one done, one new',
      [
        (m) => m.without('task00000009'),
        edit('task00000011', { status: 'done' }),
        (m) => m.with('tasknew00001', task({ id: 'tasknew00001', due: { date: '2026-03-12', time: '10:00' }, reminders: [0] })),
      ],
      null,
    ],
    ['the blocker done, so its waiting tasks ring', [edit('task00000001', { status: 'done' })], null],
    [
      // More than are taken out and put in one by one: the kept rings are merged with the new.
      'three hundred tasks added at the instants of those there, one deleted, one moved',
      [
        (m) =>
          m.withAll(
            Array.from({ length: 300 }, (_, i) => [
              `taskadd${String(i).padStart(5, '0')}`,
              task({ id: `taskadd${String(i).padStart(5, '0')}`, due: { date: `2026-03-${String(10 + (i % 15)).padStart(2, '0')}`, time: '10:00' }, reminders: [30, 0] }),
            ]),
          ),
        (m) => m.without('task00000005'),
        edit('task00000007', { due: { date: '2026-03-11', time: '10:00' } }),
      ],
      null,
    ],
    ['constant reminders on', [], { enabled: true, everyMinutes: 5, repeats: 2 }],
  ])('%s', (_name, edits, constant) => {
    const index = createRingIndex();
    const settings = { sessionReminderMinutes: 10, awayPeriods: away };
    let tasks = RecordMap.from(new Map(seed().map((t) => [t.id, t])));
    index.rings(tasks, null, settings);
    for (const step of edits) tasks = step(tasks);
    const got = ringsBetween(index.rings(tasks, constant, settings), FROM, TO, tasks, away).map((r) => r.key);
    const want = reminderInstants([...tasks.values()], constant, settings)
      .filter((r) => r.at > FROM && r.at <= TO)
      .map((r) => r.key);
    expect(new Set(got)).toEqual(new Set(want));
    expect(got).toHaveLength(want.length);
    const instants = index.rings(tasks, constant, settings).map((r) => r.at);
    expect(instants).toEqual([...instants].sort((a, b) => a - b));
  });

  describe('a change too large for one turn', () => {
    const settings = { sessionReminderMinutes: 10, awayPeriods: away };
    const added = (n: number): [string, Task][] =>
      Array.from({ length: n }, (_, i) => {
        const id = `taskbig${String(i).padStart(5, '0')}`;
        return [id, task({ id, due: { date: `2026-03-${String(10 + (i % 15)).padStart(2, '0')}`, time: i % 2 ? '10:00' : '09:30' }, reminders: i % 3 ? [15] : [] })];
      });
    const seedMap = () => RecordMap.from(new Map(seed().map((t) => [t.id, t])));
    /** The index's rings are the plain function's for the same tasks, and in order. */
    const ringsRight = (tasks: RecordMap<Task>, rings: readonly ReminderInstant[], constant: ConstantReminder | null = null) => {
      const got = ringsBetween(rings, FROM, TO, tasks, away).map((r) => r.key);
      const want = reminderInstants([...tasks.values()], constant, settings)
        .filter((r) => r.at > FROM && r.at <= TO)
        .map((r) => r.key);
      expect(new Set(got)).toEqual(new Set(want));
      expect(got).toHaveLength(want.length);
      const instants = rings.map((r) => r.at);
      expect(instants).toEqual([...instants].sort((a, b) => a - b));
    };
    /** An index whose clock moves on at every look, so each turn takes exactly one chunk. */
    const stepped = () => {
      let now = 0;
      return createRingIndex(() => now++);
    };

    // A change listed by one walk of the two maps, and one too large to list, found as it is taken in.
    const SIZES = [2 * RING_CHUNK + 500, LISTED_MAX + 500];

    it.each(SIZES)('of %i tasks is taken in a chunk a turn, the rings kept meanwhile those of the tasks before', (size) => {
      const index = stepped();
      const before = seedMap();
      const kept = index.rings(before, null, settings);
      const after = before.withAll(added(size));
      let turns = 1;
      while (!index.follow(after, null, settings, 0)) turns += 1;
      expect(turns).toBe(Math.ceil(size / RING_CHUNK));
      ringsRight(after, index.rings(after, null, settings));
      expect(kept.length).toBeLessThan(index.rings(after, null, settings).length);
    });

    // Turned toward a newer map after one or two chunks: tasks taken in already change again, some
    // back to the very records the index started from, some taken and some not are deleted; and, in the
    // large case, every added task changes again, a change itself too large to list.
    it.each(SIZES.flatMap((size) => [1, 2].map((turnsFirst) => [size, turnsFirst])))('of %i tasks follows the store when it changes after %i turns', (size, turnsFirst) => {
      const index = stepped();
      const start = seedMap();
      index.rings(start, null, settings);
      const edited = seed().map((t): [string, Task] => [t.id, { ...t, due: { date: '2026-03-28', time: '06:00' } }]);
      const adds = added(size);
      const first = start.withAll([...adds, ...edited]);
      for (let i = 0; i < turnsFirst; i++) expect(index.follow(first, null, settings, 0)).toBe(false);
      const again = size > LISTED_MAX ? adds.map(([id, t]): [string, Task] => [id, { ...t, reminders: [5] }]) : [];
      const gone = adds.filter((_, i) => i % 250 === 7).map(([id]) => id);
      const second = gone
        .reduce((map, id) => map.without(id), first.withAll([...again, ...seed().map((t): [string, Task] => [t.id, start.get(t.id)!])]))
        .with('taskbig00001', task({ id: 'taskbig00001', due: { date: '2026-03-30', time: '11:00' }, reminders: [0] }));
      ringsRight(second, index.rings(second, null, settings));
    });

    it('starts again from nothing when the settings the rings depend on change in the middle', () => {
      const index = stepped();
      const tasks = seedMap().withAll(added(2 * RING_CHUNK));
      expect(index.follow(tasks, null, settings, 0)).toBe(false);
      const constant = { enabled: true, everyMinutes: 5, repeats: 2 };
      ringsRight(tasks, index.rings(tasks, constant, settings), constant);
    });
  });
});
