// e2e: fixed ports (the stand-in service 8787): never beside another such file.
// A subscribed calendar in the real program: its events show on Today, a timed one rings under the
// test's notification server, a hidden one stays hidden after a restart, and the tasks go out as a
// calendar file where the save dialog's test answer puts it.
import type { ChildProcess } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { WebDriver } from 'selenium-webdriver';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { createDevApi, listen, type Listening } from '../../devapi';
import { storedIv } from './atRestKit';
import { control, frameDrawn } from './find';
import { button, freshHome, inPage, probeUntil, signInWithEmail, startProgram, text, type Program } from './harness';
import { buildNotificationServer, notificationLines, startNotificationServer } from './notifications';
import { PATIENCE } from './patience';

const FEED = 'webcal://calendar.example.test/team.ics';
const devapi = createDevApi();
let service: Listening;
let server: ChildProcess | undefined;
let program: Program | undefined;
let work: Record<string, string>;
let record = '';
let chosen = '';

beforeAll(async () => {
  work = freshHome();
  record = join(work.HOME!, 'notifications.txt');
  chosen = join(work.HOME!, 'exports', 'quorvane.ics');
  mkdirSync(join(chosen, '..'), { recursive: true });
  server = await startNotificationServer(buildNotificationServer(work.HOME!), record);
  service = await listen(devapi, 8787);
});

afterAll(async () => {
  await program?.stop();
  server?.kill();
  await service?.close();
});

const utc = (ms: number) =>
  new Date(ms)
    .toISOString()
    .replace(/[-:]/g, '')
    .replace(/\.\d{3}/, '');

/** A calendar with an all-day event today (the page's day) and a meeting starting in a minute. */
function teamCalendar(today: string, meetingAt: number): string {
  return [
    'BEGIN:VCALENDAR',
    'VERSION:2.0',
    'X-WR-CALNAME:Team',
    'BEGIN:VEVENT',
    'UID:offsite@team',
    `DTSTART;VALUE=DATE:${today.replace(/-/g, '')}`,
    'SUMMARY:Team offsite',
    'END:VEVENT',
    'BEGIN:VEVENT',
    'UID:review@team',
    `DTSTART:${utc(meetingAt)}`,
    'DURATION:PT1H',
    'SUMMARY:Design review',
    'LOCATION:Room 4',
    'END:VEVENT',
    'END:VCALENDAR',
    '',
  ].join('\r\n');
}

async function start(): Promise<WebDriver> {
  program = await startProgram({ ...work, QUORVANE_TEST_DIALOG: JSON.stringify({ save: [chosen] }) });
  const d = program.driver;
  await frameDrawn(d);
  return d;
}

const shownTitles = (d: WebDriver) => inPage<string[]>(d, `return [...document.querySelectorAll('[aria-label="Calendar today"] li')].map((li) => li.textContent);`);

describe('calendar feeds in the real program', () => {
  it(
    'shows the events on Today, rings the meeting, keeps a hidden event hidden after a restart, and exports the tasks',
    async () => {
      let d = await start();
      await signInWithEmail(d, 'ada@example.com');
      await (await button(d, 'Close settings')).click();
      const today = await inPage<string>(d, `const n = new Date(); const two = (x) => String(x).padStart(2, '0'); return n.getFullYear() + '-' + two(n.getMonth() + 1) + '-' + two(n.getDate());`);
      const meetingAt = Math.ceil((Date.now() + 60_000) / 60_000) * 60_000;
      devapi.state.feeds[FEED] = teamCalendar(today, meetingAt);

      // Added as the settings page does, with reminders at the start of each event.
      await inPage(d, `const c = window.__quorvaneAutomation.calendar; const feed = await c.addFeed(${JSON.stringify(FEED)}); c.setFeedReminder(feed.id, 0); return null;`);
      await probeUntil('the events on Today', 30_000, async () => ((await shownTitles(d)).length === 2 ? true : null));
      expect((await shownTitles(d)).map((t) => t.replace(/\s+/g, ' '))).toEqual([expect.stringMatching(/^All dayTeam offsite/), expect.stringMatching(/Design reviewRoom 4$/)]);

      const before = notificationLines(record).length;
      const ring = await probeUntil(
        'the meeting reminder',
        3 * 60_000,
        () =>
          notificationLines(record)
            .slice(before)
            .find((l) => l.includes('Design review')) ?? null,
      );
      expect(ring.split('\t').slice(0, 2)).toEqual(['Quorvane', 'Design review']);
      expect(ring.split('\t')[2]).toMatch(/ · Team$/);
      expect(Date.now()).toBeGreaterThanOrEqual(meetingAt);

      await (await button(d, 'Hide Team offsite')).click();
      await probeUntil('the hidden event to go', 10_000, async () => ((await shownTitles(d)).length === 1 ? true : null));
      const savedBefore = await storedIv(d);
      await inPage(d, `window.__quorvaneAutomation.store.getState().addTask({ title: 'Send slides', due: { date: ${JSON.stringify(today)}, time: '16:30' } }); return null;`);
      // The snapshot is sealed at rest: a save after the task shows as a fresh IV.
      await d.wait(async () => (await storedIv(d)) !== savedBefore, PATIENCE, 'a save after the task');

      await program!.stop();
      d = await start();
      await probeUntil('the events after the restart', 30_000, async () => ((await shownTitles(d)).length > 0 ? true : null));
      expect((await shownTitles(d)).join()).not.toContain('Team offsite');
      expect((await shownTitles(d)).join()).toContain('Design review');

      await (await button(d, 'Settings')).click();
      await (await control(d, 'button', 'Calendar', await control(d, 'navigation', 'Settings sections'))).click();
      await control(d, 'textbox', 'Name of Team');
      await (await button(d, 'Export')).click();
      await text(d, 'Calendar file saved. Import it into Google, Apple or Outlook calendar.');
      const file = readFileSync(chosen, 'utf8');
      expect(file.startsWith('BEGIN:VCALENDAR\r\n')).toBe(true);
      expect(file).toContain(`\r\nSUMMARY:Send slides\r\nDTSTART:${today.replace(/-/g, '')}T163000\r\n`);
      expect(file.endsWith('END:VCALENDAR\r\n')).toBe(true);
    },
    6 * 60_000,
  );
});
