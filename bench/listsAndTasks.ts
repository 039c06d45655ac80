// The store the keystroke benchmarks type against: 10,000 tasks spread over 200 lists, some of
// them tagged and dated, as the parser's list and tag look-ups meet them in a full account.
import type { WebDriver } from 'selenium-webdriver';
import { inPage } from '../tests/e2e/harness';
import { STORED } from '../tests/kit/storedSnapshot';

/** Stores the snapshot over the running page, reloads it and waits until the lists are in. */
export async function storeListsAndTasks(d: WebDriver): Promise<void> {
  await inPage(
    d,
    `const lists = Array.from({ length: 200 }, (_, i) => ({ id: 'list' + String(i).padStart(17, '0'), name: 'List ' + i, color: '#3b82f6', icon: null, sortOrder: i * 100, archived: false, createdAt: 1, updatedAt: 1, deleted: false }));
     const task = (i) => ({ id: 'task' + String(i).padStart(17, '0'), title: 'Task number ' + i + ' with a fairly ordinary title', notes: '', listId: i % 4 ? lists[i % 200].id : null, tags: i % 7 ? [] : ['family'], done: false, doneAt: null, due: i % 3 ? null : { date: '2026-0' + (1 + (i % 9)) + '-1' + (i % 10), time: null }, deadline: null, priority: i % 4, sortOrder: i, createdAt: 1, updatedAt: 1, deleted: false, subtasks: [], attachments: [], reminders: [], sessions: [], progressLog: [], repeat: null, seriesId: null, binnedAt: null, durationMinutes: null, postponeCount: 0, sectionId: null, parentId: null, goalId: null, goalAmount: null, goalWeek: null, timeZone: null, someday: false, starred: false });
     const snapshot = { version: 3, tasks: Array.from({ length: 10000 }, (_, i) => task(i)), lists, tags: [], habits: [], habitLogs: [], countdowns: [], focusSessions: [], settings: [], goals: [], calendarMirrors: [], dayNotes: [], kindsKnown: null, comments: [], activity: [], cursor: 0, shareCursors: {}, dirty: [], imported: [], shadow: {}, fileOps: [] };
     ${STORED}
     await stored.put(snapshot);`,
  );
  await d.navigate().refresh();
  // Hydrated: the sidebar shows the stored lists.
  await d.wait(async () => (await inPage<number>(d, 'return document.querySelectorAll("[data-drop-target^=\\"list:list\\"]").length;')) >= 200, 60_000);
}
