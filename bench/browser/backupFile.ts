// The backup file the restore benchmarks read: tasks over 20 lists, a third due, some tagged or noted.
const T0 = Date.UTC(2026, 2, 10, 12);

/** A backup file's text of `count` tasks over 20 lists. */
export function backupOf(count: number): string {
  const lists = Array.from({ length: 20 }, (_, i) => ({
    id: `benchlist${String(i).padStart(3, '0')}`,
    name: `List ${i}`,
    color: '#3b82f6',
    icon: null,
    sortOrder: i,
    archived: false,
    createdAt: T0,
    updatedAt: T0,
    deleted: false,
  }));
  const tasks = Array.from({ length: count }, (_, i) => ({
    id: `bt${String(i).padStart(10, '0')}`,
    title: `Task number ${i} with a fairly ordinary title`,
    notes: i % 5 === 0 ? 'Some notes that say a little more about the task.' : '',
    listId: i % 4 === 0 ? null : lists[i % lists.length]!.id,
    tags: i % 7 === 0 ? ['work'] : [],
    due: i % 3 === 0 ? { date: `2026-0${1 + (i % 9)}-1${i % 10}`, time: null } : null,
    status: 'open',
    priority: 0,
    sortOrder: i,
    createdAt: T0,
    updatedAt: T0,
    deleted: false,
  }));
  return JSON.stringify({ version: 1, exportedAt: T0, tasks, lists });
}
