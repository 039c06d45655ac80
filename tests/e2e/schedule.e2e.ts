// e2e: fixed ports (the stand-in service 8787): never beside another such file.
// The calendar page in the real program: a subscribed calendar's events fill the month, and tasks
// and planned sessions are planned by dragging them with a real pointer.
import { By, Key, type WebDriver, type WebElement } from 'selenium-webdriver';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { createDevApi, listen, type Listening } from '../../devapi';
import { control, controls, frameDrawn, gone, shots } from './find';
import { button, field, freshHome, inPage, probeUntil, signInWithEmail, startProgram, text, type Program } from './harness';
import { centreOf, controlDrag, dragToPoint } from './pointer';
import { mainWindowId } from './x11';

const FEED = 'webcal://calendar.example.test/team.ics';
const devapi = createDevApi();
let service: Listening;
let program: Program | undefined;

beforeAll(async () => {
  service = await listen(devapi, 8787);
});

afterAll(async () => {
  await program?.stop();
  await service?.close();
});

interface Due {
  readonly date: string;
  readonly time: string | null;
}
interface TaskFacts {
  readonly title: string;
  readonly due: Due | null;
  readonly reminders: number[];
  readonly sessions?: { date: string; time: string; tz?: string }[];
  readonly deleted: boolean;
}

const tasksTitled = (d: WebDriver, title: string) =>
  inPage<TaskFacts[]>(d, `return [...window.__quorvaneAutomation.store.getState().tasks.values()].filter((t) => !t.deleted && t.title === ${JSON.stringify(title)});`);

/** The day's name as the page writes it in English ("Tuesday, Dec 15"), for finding it by name. */
const longDate = (d: WebDriver, day: string) =>
  inPage<string>(
    d,
    `const [y, m, n] = ${JSON.stringify(day)}.split('-').map(Number); const at = new Date(y, m - 1, n);
     return new Intl.DateTimeFormat('en', { weekday: 'long' }).format(at) + ', ' + new Intl.DateTimeFormat('en', { day: 'numeric', month: 'short' }).format(at);`,
  );

const dayOf = (d: WebDriver, offset: number) =>
  inPage<string>(
    d,
    `const n = new Date(); n.setDate(n.getDate() + ${offset}); const two = (x) => String(x).padStart(2, '0'); return n.getFullYear() + '-' + two(n.getMonth() + 1) + '-' + two(n.getDate());`,
  );

async function dropOn(d: WebDriver, from: WebElement, to: WebElement): Promise<void> {
  await dragToPoint(d, from, await centreOf(to));
}

describe('the calendar page in the real program', () => {
  it(
    'fills the month from a feed and plans by dragging: days, the all-day row with Undo, a session, one fixed to Tokyo, and a hidden Inbox',
    async () => {
      program = await startProgram(freshHome());
      const d = program.driver;
      // Room for the event panel beside the month and its side panel, each day's chips in full.
      await d.manage().window().setRect({ width: 1600, height: 1000 });
      await frameDrawn(d);
      await signInWithEmail(d, 'ada@example.com');
      const today = await dayOf(d, 0);
      // Another day of the same week (weeks start on Monday), so the week page shows both.
      const weekday = await inPage<number>(d, 'return new Date().getDay();');
      const other = await dayOf(d, weekday === 0 ? -1 : 1);
      devapi.state.feeds[FEED] = [
        'BEGIN:VCALENDAR',
        'VERSION:2.0',
        'X-WR-CALNAME:Team',
        'BEGIN:VEVENT',
        'UID:offsite@team',
        `DTSTART;VALUE=DATE:${today.replace(/-/g, '')}`,
        'SUMMARY:Team offsite',
        'END:VEVENT',
        // A timed meeting on the local clock, to be read in the 24-hour style.
        'BEGIN:VEVENT',
        'UID:review@team',
        `DTSTART:${today.replace(/-/g, '')}T153000`,
        `DTEND:${today.replace(/-/g, '')}T164500`,
        'SUMMARY:Design review',
        'END:VEVENT',
        'END:VCALENDAR',
        '',
      ].join('\r\n');

      // A feed added in the calendar settings.
      await (await control(d, 'button', 'Calendar', await control(d, 'navigation', 'Settings sections'))).click();
      await (await field(d, 'Calendar link (https or webcal)')).sendKeys(FEED);
      await (await button(d, 'Add')).click();
      await text(d, 'Added “Team”');
      await (await control(d, 'button', 'General', await control(d, 'navigation', 'Settings sections'))).click();
      await (await control(d, 'combobox', 'Clock')).findElement(By.css('option[value="24"]')).click();
      await (await button(d, 'Close settings')).click();

      await (await control(d, 'button', 'Calendar', await control(d, 'navigation', 'Sections'))).click();
      await control(d, 'button', 'Team offsite*');

      await inPage(d, `window.__quorvaneAutomation.store.getState().addTask({ title: 'Dentist', due: { date: ${JSON.stringify(today)}, time: '10:00' }, reminders: [0, 30] }); return null;`);

      // The event's panel: its time on the chosen 24-hour clock; Escape closes it; a task picked
      // meanwhile takes its place and leaves nothing behind; dismissing it closes it too.
      const meeting = () => control(d, 'button', 'Design review, 15:30–16:45');
      await (await meeting()).click();
      await control(d, 'region', 'Design review');
      await d.actions().sendKeys(Key.ESCAPE).perform();
      await gone(d, 'region', 'Design review');
      await (await meeting()).click();
      await control(d, 'region', 'Design review');
      await (await control(d, 'button', 'Dentist*')).click();
      await gone(d, 'region', 'Design review');
      await (await control(d, 'button', 'Dentist*')).click();
      await probeUntil('the task put away', 10_000, async () => ((await inPage<string | null>(d, 'return window.__quorvaneAutomation.uiStore.getState().selectedTaskId;')) === null ? true : null));
      expect(await controls(d, 'region', 'Design review')).toEqual([]);
      await (await meeting()).click();
      await (await control(d, 'button', 'Dismiss from the list', await control(d, 'region', 'Design review'))).click();
      await gone(d, 'region', 'Design review');
      const todayName = await longDate(d, today);
      const otherName = await longDate(d, other);

      // Onto another day of the month: the time stays.
      await dropOn(d, await control(d, 'button', 'Dentist*'), await control(d, 'button', otherName));
      await probeUntil('the task on the other day', 10_000, async () => ((await tasksTitled(d, 'Dentist'))[0]?.due?.date === other ? true : null));
      expect((await tasksTitled(d, 'Dentist'))[0]).toMatchObject({ due: { date: other, time: '10:00' }, reminders: [0, 30] });
      await text(d, `Scheduled for ${otherName}`);
      await shots(d, 'schedule-month');

      // Onto the week's all-day row: time and reminders go, and Undo brings both back.
      await (await button(d, 'Week')).click();
      await dropOn(d, await control(d, 'button', 'Dentist*'), await control(d, 'group', `All day, ${otherName}`));
      await probeUntil('the task without a time', 10_000, async () => ((await tasksTitled(d, 'Dentist'))[0]?.due?.time === null ? true : null));
      expect((await tasksTitled(d, 'Dentist'))[0]).toMatchObject({ due: { date: other, time: null }, reminders: [] });
      await (await button(d, 'Undo')).click();
      await probeUntil('the time back', 10_000, async () => ((await tasksTitled(d, 'Dentist'))[0]?.due?.time === '10:00' ? true : null));
      expect((await tasksTitled(d, 'Dentist'))[0]).toMatchObject({ due: { date: other, time: '10:00' }, reminders: [0, 30] });
      await shots(d, 'schedule-week');

      // Dragged with Control held onto today in the month: a copy lands there with the time, and
      // the task stays where it was.
      await (await button(d, 'Month')).click();
      await controlDrag(d, mainWindowId()!, await control(d, 'button', 'Dentist*'), await control(d, 'button', todayName));
      await probeUntil('the copy', 10_000, async () => ((await tasksTitled(d, 'Dentist')).length === 2 ? true : null));
      expect((await tasksTitled(d, 'Dentist')).map((t) => t.due)).toEqual(
        expect.arrayContaining([expect.objectContaining({ date: other, time: '10:00' }), expect.objectContaining({ date: today, time: '10:00' })]),
      );
      await text(d, 'Duplicated to');

      // A step to the next month shows its days and back shows this one's; the months drawn ahead
      // beside the shown one are never found. A day of another year is named with its year.
      const [year, month] = today.split('-').map(Number) as [number, number];
      const thisMid = `${await longDate(d, `${today.slice(0, 8)}15`)}*`;
      const nextMid = `${await longDate(d, `${month === 12 ? year + 1 : year}-${String((month % 12) + 1).padStart(2, '0')}-15`)}*`;
      await (await button(d, 'Next month')).click();
      await control(d, 'button', nextMid);
      expect(await controls(d, 'button', thisMid)).toEqual([]);
      await (await button(d, 'Previous month')).click();
      await control(d, 'button', thisMid);
      expect(await controls(d, 'button', nextMid)).toEqual([]);

      // A planned session dragged to 14:00 in the day view.
      await inPage(
        d,
        `const s = window.__quorvaneAutomation.store.getState(); const t = s.addTask({ title: 'Write report', listId: null }); s.addSession(t.id, { date: ${JSON.stringify(today)}, time: '09:00', minutes: 60 }); return null;`,
      );
      await (await button(d, 'Day')).click();
      const column = await control(d, 'group', todayName);
      const top = (await column.getRect()).y;
      const x = (await centreOf(column)).x;
      await dragToPoint(d, await control(d, 'button', 'Work session: Write report*'), { x, y: Math.round(top + 14 * 56 + 4) });
      await probeUntil('the session at 14:00', 10_000, async () => ((await tasksTitled(d, 'Write report'))[0]?.sessions?.[0]?.time === '14:00' ? true : null));
      expect((await tasksTitled(d, 'Write report'))[0]!.sessions![0]).toMatchObject({ date: today, time: '14:00' });
      await text(d, 'Session moved to');
      await shots(d, 'schedule-day');

      // A session fixed to Tokyo (synced from a computer there) shows at this computer's hour, and
      // dragged to 16:00 here it is written on Tokyo's clock, still fixed to Tokyo.
      const tokyoAt = (hour: number) =>
        inPage<{ date: string; time: string }>(
          d,
          `const [y, m, n] = ${JSON.stringify(today)}.split('-').map(Number);
           const p = Object.fromEntries(new Intl.DateTimeFormat('en-CA', { timeZone: 'Asia/Tokyo', hourCycle: 'h23', year: 'numeric', month: '2-digit', day: '2-digit', hour: '2-digit', minute: '2-digit' })
             .formatToParts(new Date(y, m - 1, n, ${hour})).map((x) => [x.type, x.value]));
           return { date: p.year + '-' + p.month + '-' + p.day, time: p.hour + ':' + p.minute };`,
        );
      const planned = await tokyoAt(11);
      await inPage(
        d,
        `const s = window.__quorvaneAutomation.store.getState(); const t = s.addTask({ title: 'Tokyo call', listId: null }); s.addSession(t.id, { ...${JSON.stringify(planned)}, minutes: 30, tz: 'Asia/Tokyo' }); return null;`,
      );
      const call = await control(d, 'button', 'Work session: Tokyo call, 11:00–11:30*', column);
      expect(Math.round((await call.getRect()).y - top)).toBe(11 * 56);
      await dragToPoint(d, call, { x, y: Math.round(top + 16 * 56 + 4) });
      const moved = await tokyoAt(16);
      await probeUntil('the Tokyo session moved', 10_000, async () => ((await tasksTitled(d, 'Tokyo call'))[0]?.sessions?.[0]?.time === moved.time ? true : null));
      expect((await tasksTitled(d, 'Tokyo call'))[0]!.sessions![0]).toMatchObject({ ...moved, tz: 'Asia/Tokyo' });
      await control(d, 'button', 'Work session: Tokyo call, 16:00–16:30*', column);

      // Hiding the Inbox in the list filter hides the tasks without a list, on this device only.
      await (await button(d, 'Month')).click();
      await (await control(d, 'button', 'Showing *')).click();
      await (await control(d, 'checkbox', 'Inbox')).click();
      await gone(d, 'button', 'Dentist*');
      expect(await inPage<string[]>(d, 'return window.__quorvaneAutomation.uiStore.getState().calendarHidden;')).toEqual(['inbox']);
      await control(d, 'button', 'Team offsite*');
    },
    4 * 60_000,
  );
});
