import { describe, expect, it } from 'vitest';
import { normalizeRecord, type List, type Task } from '../model';
import { crashCopy } from '../shell';
import { createVeskStore, exportJson, type VeskStore } from '../store';
import { describeRestore, describeRestoreOutcome, planRestore, readBackup, restoreCurrent, withoutListsOf, RESTORED_KINDS, type ReadBackup, type RestorePlan } from './backup';

const T0 = Date.UTC(2026, 2, 10, 12);
const LATER = T0 + 86_400_000;

function makeStore(): VeskStore {
  return createVeskStore({ now: () => T0 });
}

function backupOf(store: VeskStore): ReadBackup {
  const read = readBackup(exportJson(store.getState().toSnapshot(), { exportedAt: T0 }));
  if (!('backup' in read)) throw new Error(read.problem);
  return read.backup;
}

function planFor(store: VeskStore, backup: ReadBackup): RestorePlan {
  return planRestore(backup, restoreCurrent(store.getState()), LATER);
}

function counted(plan: RestorePlan): Record<string, string> {
  const out: Record<string, string> = {};
  for (const kind of RESTORED_KINDS) {
    const c = plan.counts[kind];
    if (c.added + c.back + c.here > 0) out[kind] = `${c.added}/${c.back}/${c.here}`;
  }
  return out;
}

const list = (id: string, fields: Partial<List> = {}): List => ({ id, name: id, color: '#3b82f6', icon: null, sortOrder: 1, archived: false, createdAt: 1, updatedAt: 1, deleted: false, ...fields });

describe('readBackup', () => {
  it.each<[string, string]>([
    ['not json {', 'notJson'],
    ['', 'notJson'],
    ['[]', 'notABackup'],
    ['"text"', 'notABackup'],
    ['null', 'notABackup'],
    ['{"version":"1","tasks":[],"lists":[]}', 'notABackup'],
    ['{"version":1,"tasks":{},"lists":[]}', 'notABackup'],
    ['{"version":1,"tasks":[]}', 'notABackup'],
    ['{"version":2,"tasks":[],"lists":[]}', 'newerVersion'],
  ])('%j is refused as %s', (text, problem) => {
    expect(readBackup(text)).toEqual({ problem });
  });

  it('keeps live objects with a text id, counts ids that could never sync, and takes the first settings object', () => {
    const text = JSON.stringify({
      version: 1,
      exportedAt: 'yesterday',
      tasks: [{ id: 'task00000001', title: 'kept' }, { id: 'task00000002', deleted: true }, { id: 7 }, 'text', null, [], { id: 'bad id!' }, { id: 'short' }],
      lists: [],
      habits: 'not an array',
      settings: [null, { id: 'settings', theme: 'dark' }],
    });
    const read = readBackup(text);
    expect(read).toMatchObject({ backup: { version: 1, exportedAt: null, badIds: 2, leftOut: 4, settings: { theme: 'dark' } } });
    if (!('backup' in read)) return;
    expect(read.backup.rows.tasks.map((t) => t.id)).toEqual(['task00000001']);
    expect(read.backup.rows.habits).toEqual([]);
    expect(read.backup.rows.dayNotes).toEqual([]);
  });
});

/** A value nested `depth` objects deep, as JSON text (built without recursion). */
const deepJson = (depth: number) => '{"a":'.repeat(depth) + '1' + '}'.repeat(depth);

/** A backup file's text holding the given task texts (JSON) beside one good task. */
const fileWith = (...tasks: string[]) => `{"version":1,"exportedAt":${T0},"lists":[],"tasks":[{"id":"goodtask0001","title":"good"},${tasks.join(',')}]}`;

describe('a restore of hostile records', () => {
  it.each<[string, string, { readonly tasks: number; readonly leftOut: number; readonly shape?: Partial<Task> }]>([
    ['a record nested 60,000 deep', fileWith(`{"id":"deeptask0001","title":"deep","extra":${deepJson(60_000)}}`), { tasks: 1, leftOut: 1 }],
    ['notes nested 60,000 deep', fileWith(`{"id":"deeptask0002","title":"deep","notes":${deepJson(60_000)}}`), { tasks: 2, leftOut: 0, shape: { notes: '' } }],
    ['a record of 2 MB', fileWith(`{"id":"hugetask0001","title":"huge","extra":"${'y'.repeat(2_000_000)}"}`), { tasks: 1, leftOut: 1 }],
    ['a title of 2 MB', fileWith(`{"id":"hugetask0002","title":"${'y'.repeat(2_000_000)}"}`), { tasks: 2, leftOut: 0, shape: { title: 'y'.repeat(500) } }],
    ['a task without notes or tags', fileWith('{"id":"baretask0001","title":"bare"}'), { tasks: 2, leftOut: 0, shape: { notes: '', tags: [] } }],
    ['tags and due as text', fileWith('{"id":"texttask0001","title":"t","tags":"work","due":"tomorrow"}'), { tasks: 2, leftOut: 0, shape: { tags: [], due: null } }],
    ['a number and null among the tasks', fileWith('7', 'null', '"text"'), { tasks: 1, leftOut: 3 }],
    ['the same id twice', fileWith('{"id":"goodtask0001","title":"again"}', '{"id":"twicetask001","title":"a"}', '{"id":"twicetask001","title":"b"}'), { tasks: 2, leftOut: 2 }],
  ])('%s: the preview counts what is written, and saving still works', (_, text, want) => {
    const store = makeStore();
    store.getState().addTask({ title: 'already here' });
    const read = readBackup(text);
    if (!('backup' in read)) throw new Error(read.problem);
    const plan = planFor(store, read.backup);
    expect(plan.leftOut).toBe(want.leftOut);
    expect(plan.rows.tasks).toHaveLength(want.tasks);
    const outcome = store.getState().applyRestore(plan);
    expect(outcome).toMatchObject({ written: want.tasks, failed: null });
    const live = [...store.getState().tasks.values()].filter((task) => !task.deleted);
    expect(live.map((task) => task.title)).toContain('already here');
    expect(live).toHaveLength(want.tasks + 1);
    if (want.shape) expect(live.find((task) => task.id !== 'goodtask0001' && task.title !== 'already here')).toMatchObject(want.shape);
    if (want.leftOut > 0) expect(describeRestore(plan).notes.join(' ')).toContain(`${want.leftOut} record`);
    // What a save does with the state: a structured copy and a JSON text.
    const snapshot = store.getState().toSnapshot();
    expect(() => structuredClone(snapshot)).not.toThrow();
    expect(() => JSON.stringify(snapshot)).not.toThrow();
  });

  it('writes lists before their tasks: a device-only list restored into a fresh store keeps its tasks off the upload', () => {
    const deviceOnly = list('localonly001', { deviceOnly: true });
    const text = JSON.stringify({ version: 1, exportedAt: T0, tasks: [{ id: 'localtask001', title: 'mine', listId: deviceOnly.id }], lists: [deviceOnly] });
    const store = makeStore();
    const read = readBackup(text);
    if (!('backup' in read)) throw new Error(read.problem);
    store.getState().applyRestore(planFor(store, read.backup));
    expect(store.getState().tasks.get('localtask001')).toMatchObject({ listId: deviceOnly.id, deleted: false });
    expect([...store.getState().dirty.keys()]).toEqual([]);
  });

  it('writes nothing when a kind cannot be written, says so, and keeps what was here', () => {
    const store = makeStore();
    const here = store.getState().addTask({ title: 'already here' })!;
    const read = readBackup(JSON.stringify({ version: 1, exportedAt: T0, lists: [list('backlist0001')], tasks: [{ id: 'backtask0001', title: 'a' }], tags: [] }));
    if (!('backup' in read)) throw new Error(read.problem);
    const plan = planFor(store, read.backup);
    const before = store.getState();
    // A task write that fails, as a store that cannot take the record would.
    const broken = { ...plan, rows: { ...plan.rows, tasks: [null as unknown as Task] } };
    const outcome = store.getState().applyRestore(broken);
    expect(outcome).toEqual({ written: 0, byKind: {}, failed: 'tasks' });
    expect(describeRestoreOutcome(broken, outcome)).toBe('Nothing was restored: 1 list and 1 task could not be written. Nothing that was here has changed.');
    // The list written before the failing tasks is not left behind on its own.
    expect(store.getState()).toBe(before);
    expect(store.getState().tasks.get(here.id)).toEqual(here);
  });
});

describe('exportJson', () => {
  it('writes the members in the file order, two-space indented, without deleted records', () => {
    const store = makeStore();
    const a = store.getState().addTask({ title: 'a' })!;
    store.getState().addTask({ title: 'b' });
    store.getState().deleteTask(a.id);
    const text = exportJson(store.getState().toSnapshot(), { exportedAt: T0 });
    const file = JSON.parse(text) as Record<string, unknown>;
    expect(Object.keys(file)).toEqual(['version', 'exportedAt', 'tasks', 'lists', 'tags', 'habits', 'habitLogs', 'countdowns', 'goals', 'focusSessions', 'settings', 'dayNotes']);
    expect(text.split('\n')[1]).toBe('  "version": 1,');
    expect((file.tasks as Task[]).map((t) => t.title)).toEqual(['b']);
  });

  it('leaves out closed lists and their tasks', () => {
    const store = makeStore();
    const closed = store.getState().addList('Secret');
    const open = store.getState().addList('Open');
    store.getState().addTasks([{ title: 'hidden', listId: closed.id }, { title: 'shown', listId: open.id }, { title: 'inbox' }]);
    const source = withoutListsOf(store.getState().toSnapshot(), new Set([closed.id]));
    expect(source.lists.map((l) => l.name)).toEqual(['Open']);
    expect(source.tasks.map((t) => t.title).sort()).toEqual(['inbox', 'shown']);
  });

  it("is the crash screen's copy too: every list, read back by the restore, named by the UTC date", () => {
    const store = makeStore();
    const locked = store.getState().addList('Secret');
    store.getState().addTasks([{ title: 'hidden', listId: locked.id }, { title: 'inbox' }]);
    // 23:30 in New York is already the next day in UTC.
    const copy = crashCopy(store.getState().toSnapshot(), new Date('2026-03-10T23:30:00-04:00'));
    expect(copy.name).toBe('quorvane-export-2026-03-11.json');
    const read = readBackup(copy.text);
    if (!('backup' in read)) throw new Error(read.problem);
    expect(read.backup.rows.lists.map((l) => l.name)).toEqual(['Secret']);
    expect(read.backup.rows.tasks.map((t) => t.title).sort()).toEqual(['hidden', 'inbox']);
  });
});

describe('planRestore', () => {
  it('restores nothing into the same unchanged store', () => {
    const store = makeStore();
    const work = store.getState().addList('Work');
    store.getState().addTasks([{ title: 'one', listId: work.id }, { title: 'two' }]);
    store.getState().addTag('home');
    const plan = planFor(store, backupOf(store));
    expect(plan.total).toBe(0);
    expect(describeRestore(plan)).toEqual({ headline: 'Everything in this backup is already here.', items: '', notes: ['4 items are still here and stay as they are.'] });
  });

  it('brings back deleted records with their ids as added or back, live and changed now', () => {
    const store = makeStore();
    const work = store.getState().addList('Work');
    const [one, two, three] = store.getState().addTasks([{ title: 'one', listId: work.id }, { title: 'two', listId: work.id }, { title: 'three' }]);
    const backup = backupOf(store);
    store.getState().deleteList(work.id);
    store.getState().deleteTask(three!.id);
    // A record the store never saw is "added"; a tombstone is "back".
    store.setState({ tasks: new Map([...store.getState().tasks].filter(([id]) => id !== one!.id)) });
    const plan = planFor(store, backup);
    expect(counted(plan)).toMatchObject({ lists: '0/1/0', tasks: '1/2/0' });
    expect(plan.rows.tasks.map((t) => [t.id, t.deleted, t.updatedAt, t.listId])).toEqual(
      expect.arrayContaining([
        [one!.id, false, LATER, work.id],
        [two!.id, false, LATER, work.id],
        [three!.id, false, LATER, null],
      ]),
    );
    expect(describeRestore(plan).headline).toBe('1 list and 3 tasks will come back.');
    store.getState().applyRestore(plan);
    const back = backupOf(store);
    expect(planFor(store, back).total).toBe(0);
    expect(store.getState().tasks.get(two!.id)).toEqual({ ...backup.rows.tasks.find((t) => t.id === two!.id), updatedAt: LATER });
  });

  it('sends a task to the Inbox when its list is neither in the backup nor here', () => {
    const store = makeStore();
    const gone = store.getState().addList('Gone');
    const task = store.getState().addTask({ title: 'orphan', listId: gone.id })!;
    const backup = backupOf(store);
    const withoutList: ReadBackup = { ...backup, rows: { ...backup.rows, lists: [] } };
    store.getState().deleteList(gone.id);
    store.getState().deleteTask(task.id);
    const restored = planFor(store, withoutList).rows.tasks[0]!;
    expect(restored.listId).toBeNull();
    expect('sectionId' in restored).toBe(false);
  });

  it('brings a shared list back private, unshares its tasks and leaves their files off', () => {
    const store = makeStore();
    const base = store.getState().addTask({ title: 'x' })!;
    const shared: Task = {
      ...base,
      id: 'sharedtask01',
      listId: 'sharedlist01',
      shareId: 'sharedlist01',
      assigneeId: 'user00000002',
      updatedBy: 'user00000001',
      attachments: [{ id: 'file00000001' }, { id: 'file00000002' }] as never,
    };
    const backup: ReadBackup = {
      version: 1,
      exportedAt: T0,
      badIds: 0,
      leftOut: 0,
      settings: null,
      rows: { ...backupOf(makeStore()).rows, lists: [list('sharedlist01', { shareId: 'sharedlist01' })], tasks: [shared] },
    };
    const plan = planFor(makeStore(), backup);
    expect(plan.rows.lists[0]).toMatchObject({ shareId: null, updatedBy: null, assigneeId: null });
    expect(plan.rows.tasks[0]).toMatchObject({ shareId: null, updatedBy: null, assigneeId: null, listId: 'sharedlist01' });
    expect('attachments' in plan.rows.tasks[0]!).toBe(false);
    expect({ unshared: plan.unshared, filesLeftOff: plan.filesLeftOff }).toEqual({ unshared: 1, filesLeftOff: 2 });
    expect(describeRestore(plan).notes).toEqual(['1 shared list comes back as a private list.', '2 attached files are not in a backup and stay left off.']);
  });

  it('matches tags by name, and habit logs by habit and day', () => {
    const store = makeStore();
    const habit = store.getState().addHabit({ name: 'Read' } as never)!;
    const backup = backupOf(store);
    const log = (id: string, date: string, habitId = habit.id) => ({ id, habitId, date, count: 1, note: '', createdAt: 1, updatedAt: 1, deleted: false });
    const withRows: ReadBackup = {
      ...backup,
      rows: {
        ...backup.rows,
        tags: [
          { id: 'tag000000001', name: 'Home', color: '#000', createdAt: 1, updatedAt: 1, deleted: false },
          { id: 'tag000000002', name: 'home', color: '#000', createdAt: 1, updatedAt: 1, deleted: false },
          { id: 'tag000000003', name: 'work', color: '#000', createdAt: 1, updatedAt: 1, deleted: false },
        ],
        habitLogs: [log('log000000001', '2026-03-01'), log('log000000002', '2026-03-01'), log('log000000003', '2026-03-02'), log('log000000004', '2026-03-01', 'habitgone001')],
      },
    };
    store.getState().addTag('work');
    store.getState().setHabitCount(habit.id, '2026-03-02', 1);
    const plan = planFor(store, withRows);
    expect(plan.rows.tags.map((t) => t.id)).toEqual(['tag000000001']);
    expect(plan.rows.habitLogs.map((l) => l.id)).toEqual(['log000000001']);
    expect(counted(plan)).toMatchObject({ tags: '1/0/2', habitLogs: '1/0/2', habits: '0/0/1' });
  });

  it('adds only new folders and saved filters, each list in one folder', () => {
    const store = makeStore();
    const a = store.getState().addList('A');
    const b = store.getState().addList('B');
    store.getState().addListFolder('Mine', [a.id]);
    const filter = store.getState().addSavedFilter('Soon', {});
    const current = store.getState().getSettings();
    const saved = {
      ...current,
      listFolders: [
        ...current.listFolders,
        { id: 'folder000009', name: 'Old', listIds: [a.id, b.id, 'gonelist0001'], sortOrder: 5 },
        { id: 'folder000010', name: 'Twice', listIds: [b.id], sortOrder: 6 },
      ],
      savedFilters: [filter, { ...filter, id: 'filter000009', name: 'Later' }],
    };
    const plan = planFor(store, { ...backupOf(store), settings: saved as never });
    expect(plan.settingsPatch?.listFolders.map((f) => [f.name, f.listIds])).toEqual([
      ['Mine', [a.id]],
      ['Old', [b.id]],
      ['Twice', []],
    ]);
    expect(plan.settingsPatch?.savedFilters.map((f) => f.name)).toEqual(['Soon', 'Later']);
    expect(plan.total).toBe(1);
    expect(describeRestore(plan).headline).toBe('Only some list folders and saved filters will come back.');
    expect(planFor(store, backupOf(store)).settingsPatch).toBeNull();
  });
});

describe('a whole store', () => {
  it('of 20,000 tasks and every other kind comes back equal after export, clearing and restore', () => {
    const store = makeStore();
    const s = () => store.getState();
    const lists = Array.from({ length: 20 }, (_, i) => s().addList(`List ${i}`));
    s().addTasks(
      Array.from({ length: 20_000 }, (_, i) => ({
        title: `Task ${i}`,
        listId: i % 3 === 0 ? null : lists[i % 20]!.id,
        tags: [`t${i % 7}`],
        due: i % 5 === 0 ? { date: '2026-04-01', time: null } : null,
      })),
    );
    const habit = s().addHabit({ name: 'Walk' } as never)!;
    s().setHabitCount(habit.id, '2026-03-09', 1);
    s().addCountdown({ title: 'Trip', date: '2026-08-01' } as never);
    s().addGoal({ title: 'Run more' } as never);
    s().addFocusSession({ taskId: null, minutes: 25, startedAt: T0 } as never);
    s().setDayNote('2026-03-09', 'A good day');
    s().addListFolder('Folder', [lists[0]!.id]);
    const before = store.getState().toSnapshot();
    const backup = backupOf(store);

    const fresh = makeStore();
    const plan = planFor(fresh, backup);
    fresh.getState().applyRestore(plan);
    expect(describeRestore(planFor(fresh, backupOf(fresh))).headline).toBe('Everything in this backup is already here.');
    const after = fresh.getState().toSnapshot();
    for (const kind of RESTORED_KINDS) {
      // Equal in the normal form every record from outside is brought to (as a load would).
      const strip = (records: readonly { id: string; updatedAt: number; deleted: boolean }[]) =>
        records.filter((r) => !r.deleted).map((r) => normalizeRecord(kind, { ...structuredClone(r), updatedAt: 0 } as Record<string, unknown>));
      expect(before[kind].length, kind).toBeGreaterThan(0);
      expect(strip(after[kind]).sort(byId), kind).toEqual(strip(before[kind]).sort(byId));
    }
    expect(
      fresh
        .getState()
        .getSettings()
        .listFolders.map((f) => f.listIds),
    ).toEqual([[lists[0]!.id]]);
    expect(fresh.getState().imported.size).toBe(20_000);
  }, 120_000);
});

function byId(a: { id: string }, b: { id: string }): number {
  return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
}
