// A reminder in the real program: it reaches the desktop's notification server on the test's own
// session bus when its minute has come, its toast opens the task, and a restart does not ring it
// again. The task is put in the store through the handle a page driven by WebDriver offers.
import type { ChildProcess } from 'node:child_process';
import { join } from 'node:path';
import { By } from 'selenium-webdriver';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { freshHome, inPage, probeUntil, startProgram, type Program } from './harness';
import { buildNotificationServer, notificationLines, startNotificationServer } from './notifications';
import { PATIENCE } from './patience';

const TITLE = 'Water the ferns';
let work: Record<string, string>;
let server: ChildProcess | undefined;
let program: Program | undefined;
let record = '';

beforeAll(async () => {
  work = freshHome();
  record = join(work.HOME!, 'notifications.txt');
  server = await startNotificationServer(buildNotificationServer(work.HOME!), record);
});

afterAll(async () => {
  await program?.stop();
  server?.kill();
});

async function startReady(): Promise<Program> {
  const p = await startProgram(work);
  await p.driver.wait(async () => (await inPage<boolean>(p.driver, 'return window.__quorvaneAutomation?.store.getState().hydrated === true;')) === true, PATIENCE);
  return p;
}

/** The page's last reminder poll (ms), 0 before the first. */
const lastPoll = (p: Program) => inPage<number>(p.driver, `return Number(localStorage.getItem('quorvane.remindersLastCheck.v1') ?? 0);`);

describe('a reminder in the real program', () => {
  it(
    'rings at its minute with the title, opens the task from its toast, and stays quiet after a restart',
    async () => {
      program = await startReady();
      // Due at the start of the minute two minutes from now (in the page's own clock and zone).
      const made = await inPage<{ taskId: string; listId: string; dueAt: number }>(
        program.driver,
        `const { store } = window.__quorvaneAutomation;
       const at = new Date(Date.now() + 120000);
       at.setSeconds(0, 0);
       const two = (n) => String(n).padStart(2, '0');
       const date = at.getFullYear() + '-' + two(at.getMonth() + 1) + '-' + two(at.getDate());
       const time = two(at.getHours()) + ':' + two(at.getMinutes());
       const list = store.getState().addList('Garden', null);
       const task = store.getState().addTask({ title: ${JSON.stringify(TITLE)}, listId: list.id, due: { date, time }, reminders: [0] });
       return { taskId: task.id, listId: list.id, dueAt: at.getTime() };`,
      );
      const before = notificationLines(record).length;

      const arrived = await probeUntil('the reminder', 4 * 60_000, () => {
        const fresh = notificationLines(record).slice(before);
        return fresh.length > 0 ? { at: Date.now(), fresh } : null;
      });
      expect(arrived.at).toBeGreaterThanOrEqual(made.dueAt);
      expect(arrived.fresh).toHaveLength(1);
      const [app, summary, body] = arrived.fresh[0]!.split('\t');
      expect([app, summary]).toEqual(['Quorvane', TITLE]);
      expect(body).toMatch(/^Today /);

      // The toast that came with it, found as a user finds it: its text, then its Open button.
      const toast = await program.driver.findElement(By.xpath(`//*[@role='status'][contains(., ${JSON.stringify(`⏰ ${TITLE}`)})]`));
      await toast.findElement(By.xpath(".//button[normalize-space()='Open']")).click();
      const shown = await inPage<{ view: unknown; selected: string | null }>(
        program.driver,
        `const ui = window.__quorvaneAutomation.uiStore.getState();
       return { view: ui.view, selected: ui.selectedTaskId };`,
      );
      expect(shown).toEqual({ view: { kind: 'list', id: made.listId }, selected: made.taskId });

      // The mark is written at the poll that rang; wait for one more poll so it has surely been kept.
      const rangAt = await lastPoll(program);
      await probeUntil('a later poll', 60_000, async () => ((await lastPoll(program!)) > rangAt ? true : null));
      await program.stop();

      program = await startReady();
      const restartedAt = Date.now();
      // Two polls of the new page: the one at hydration and the next one, both inside the catch-up window.
      await probeUntil('the first poll after the restart', 30_000, async () => ((await lastPoll(program!)) >= restartedAt ? true : null));
      const firstPoll = await lastPoll(program);
      await probeUntil('the second poll after the restart', 60_000, async () => ((await lastPoll(program!)) > firstPoll ? true : null));
      expect(notificationLines(record).slice(before)).toHaveLength(1);
    },
    8 * 60_000,
  );
});
