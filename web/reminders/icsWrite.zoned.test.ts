// The calendar file read back by an independent reader, under every device zone.
import ICAL from 'ical.js';
import { describe, expect, it } from 'vitest';
import type { Countdown, Task } from '../model';
import { buildIcs, escapeIcsText, foldIcsLine } from './icsWrite';
import { task } from './testHarness';

const now = Date.UTC(2026, 2, 20, 12, 34, 56);

function countdown(fields: Partial<Countdown>): Countdown {
  return { id: 'cd1', createdAt: 1, updatedAt: 1, deleted: false, title: 'Trip', date: '2026-05-01', icon: '✈️', color: '#123456', yearly: false, notes: '', sortOrder: 1, ...fields };
}

const tasks: Task[] = [
  task({
    id: 't-daily',
    title: 'Daily, with; until',
    due: { date: '2026-03-27', time: '09:15' },
    recurrence: { freq: 'daily', interval: 1, until: '2026-04-03', except: ['2026-03-29', '2026-03-30'] },
  }),
  task({ id: 't-weekdays', title: 'Weekdays', due: { date: '2026-10-30', time: null }, recurrence: { freq: 'weekdays', interval: 1, except: ['2026-11-02'] } }),
  task({ id: 't-weekly', title: 'Weekly', due: { date: '2026-03-03', time: '18:00' }, durationMinutes: 90, recurrence: { freq: 'weekly', interval: 2, byWeekday: [2, 4] } }),
  task({ id: 't-nth', title: 'Last Friday', due: { date: '2026-03-27', time: null }, recurrence: { freq: 'yearly', interval: 1, byNthWeekday: { nth: -1, weekday: 5 } } }),
  task({ id: 't-monthly', title: 'Monthly', due: { date: '2026-04-10', time: null }, recurrence: { freq: 'monthly', interval: 3 } }),
  task({ id: 't-deadline', title: 'Report', deadline: { date: '2026-04-01', time: null }, notes: 'Line one\r\nline two\rthree\nfour' }),
  task({ id: 't-done', title: 'Done one', status: 'done', due: { date: '2026-03-29', time: '02:30' }, sessions: [{ id: 's1', date: '2026-10-25', time: '01:30', minutes: 120 }] }),
  task({ id: 't-gone', title: 'Deleted', deleted: true, due: { date: '2026-03-01', time: null } }),
  task({ id: 't-undated', title: 'No date' }),
];
const countdowns = [countdown({}), countdown({ id: 'cd2', title: 'Birthday', date: '1990-02-14', icon: '🎂', yearly: true, notes: 'Cake' }), countdown({ id: 'cd3', deleted: true })];

/** What the independent reader makes of each event. */
function readBack(text: string) {
  const calendar = new ICAL.Component(ICAL.parse(text));
  return calendar.getAllSubcomponents('vevent').map((c) => {
    const value = (name: string) => c.getFirstPropertyValue(name);
    const exdates = c.getAllProperties('exdate').flatMap((p) => p.getValues().map(String));
    return {
      uid: value('uid'),
      summary: value('summary'),
      start: String(value('dtstart')),
      end: String(value('dtend')),
      rrule: value('rrule') ? String(value('rrule')) : null,
      exdates,
      notes: value('description') ?? null,
    };
  });
}

describe('buildIcs', () => {
  const text = buildIcs(tasks, countdowns, { name: 'My, tasks', now });

  it('writes each dated task, session and countdown as the other reader sees them', () => {
    expect(readBack(text)).toEqual([
      {
        uid: 't-daily@quorvane',
        summary: 'Daily, with; until',
        start: '2026-03-27T09:15:00',
        end: '2026-03-27T09:45:00',
        rrule: 'FREQ=DAILY;UNTIL=20260403T235959',
        exdates: ['2026-03-29T09:15:00', '2026-03-30T09:15:00'],
        notes: null,
      },
      { uid: 't-weekdays@quorvane', summary: 'Weekdays', start: '2026-10-30', end: '2026-10-31', rrule: 'FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR', exdates: ['2026-11-02'], notes: null },
      { uid: 't-weekly@quorvane', summary: 'Weekly', start: '2026-03-03T18:00:00', end: '2026-03-03T19:30:00', rrule: 'FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,TH', exdates: [], notes: null },
      { uid: 't-nth@quorvane', summary: 'Last Friday', start: '2026-03-27', end: '2026-03-28', rrule: 'FREQ=YEARLY;BYMONTH=3;BYDAY=-1FR', exdates: [], notes: null },
      { uid: 't-monthly@quorvane', summary: 'Monthly', start: '2026-04-10', end: '2026-04-11', rrule: 'FREQ=MONTHLY;INTERVAL=3', exdates: [], notes: null },
      { uid: 't-deadline@quorvane', summary: 'Deadline: Report', start: '2026-04-01', end: '2026-04-02', rrule: null, exdates: [], notes: 'Line one\nline two\nthree\nfour' },
      { uid: 't-done-s1@quorvane', summary: '✓ Done one', start: '2026-10-25T01:30:00', end: expect.stringMatching(/^2026-10-25T0[234]:30:00$/), rrule: null, exdates: [], notes: null },
      {
        uid: 't-done@quorvane',
        summary: '✓ Done one',
        start: expect.stringMatching(/^2026-03-29T0[23]:30:00$/),
        end: expect.stringMatching(/^2026-03-29T0[34]:00:00$/),
        rrule: null,
        exdates: [],
        notes: null,
      },
      { uid: 'cd1@quorvane', summary: '✈️ Trip', start: '2026-05-01', end: '2026-05-02', rrule: null, exdates: [], notes: null },
      { uid: 'cd2@quorvane', summary: '🎂 Birthday', start: '2027-02-14', end: '2027-02-15', rrule: 'FREQ=YEARLY', exdates: [], notes: 'Cake' },
    ]);
  });

  it('writes the header, a UTC stamp on each event, CRLF ends and no line over 75 bytes', () => {
    expect(text.startsWith('BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quorvane//Tasks//EN\r\nCALSCALE:GREGORIAN\r\nX-WR-CALNAME:My\\, tasks\r\n')).toBe(true);
    expect(text.endsWith('END:VCALENDAR\r\n')).toBe(true);
    expect(text.replace(/\r\n/g, '')).not.toMatch(/[\r\n]/);
    expect(text.match(/DTSTAMP:20260320T123400Z\r\n/g)).toHaveLength(10);
    for (const line of text.split('\r\n')) expect(new TextEncoder().encode(line).length).toBeLessThanOrEqual(75);
  });

  it('leaves dates and times floating, without a zone', () => {
    expect(text).not.toMatch(/TZID|DTSTART:[^\r]*Z/);
    expect(text).toContain('\r\nRRULE:FREQ=DAILY;INTERVAL=1;UNTIL=20260403T235959\r\nEXDATE:20260329T091500,20260330T091500\r\n');
    expect(text).toContain('\r\nEXDATE;VALUE=DATE:20261102\r\n');
  });
});

describe('line form', () => {
  it('escapes text and turns every kind of line break into \\n', () => {
    expect(escapeIcsText('a\\b;c,d\r\ne\rf\ng')).toBe('a\\\\b\\;c\\,d\\ne\\nf\\ng');
  });

  it.each<[string, string]>([
    ['ASCII', 'x'.repeat(200)],
    ['two-byte accents', 'é'.repeat(100)],
    ['three-byte characters', '日本語のタイトル'.repeat(12)],
    ['four-byte emoji', '🎂'.repeat(40)],
    ['a hundred accented characters in a summary', `SUMMARY:${'Réunion à élaborer '.repeat(6).slice(0, 100)}`],
  ])('folds %s at 75 bytes without splitting a character', (_name, line) => {
    const folded = foldIcsLine(line);
    const parts = folded.split('\r\n');
    expect(parts.slice(1).every((p) => p.startsWith(' '))).toBe(true);
    for (const p of parts) {
      expect(new TextEncoder().encode(p).length).toBeLessThanOrEqual(75);
      expect(p).not.toMatch(/[\uD800-\uDBFF]$/);
    }
    // Filled up to the limit: no piece but the last could have taken its next character.
    const bytes = (s: string) => new TextEncoder().encode(s).length;
    parts.slice(0, -1).forEach((p, i) => expect(bytes(p) + bytes([...parts[i + 1]!.slice(1)][0]!)).toBeGreaterThan(75));
    expect(parts.map((p, i) => (i === 0 ? p : p.slice(1))).join('')).toBe(line);
  });
});
