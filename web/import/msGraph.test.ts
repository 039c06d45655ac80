import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { allDayOffset } from '../reminders';
import { graphRecurrenceRule, importMicrosoftToDoGraph, type GraphList } from './msGraph';
import type { ImportedTask } from './types';

// The device in Los Angeles (west of UTC, with a clock change in March) for this file's tables.
const deviceZone = process.env.TZ;
beforeAll(() => {
  process.env.TZ = 'America/Los_Angeles';
});
afterAll(() => {
  process.env.TZ = deviceZone;
});

// Noon in Los Angeles on Tuesday 10 March 2026.
const NOW = Date.UTC(2026, 2, 10, 19);

function mapped(task: Record<string, unknown>, list: Record<string, unknown> = { id: 'l', displayName: 'Errands' }): ImportedTask {
  const result = importMicrosoftToDoGraph([{ list, tasks: [{ title: 'T', status: 'notStarted', ...task }] }], { now: NOW });
  expect(result.tasks).toHaveLength(1);
  return result.tasks[0]!;
}

const utc = (dateTime: string) => ({ dateTime, timeZone: 'UTC' });

describe('importMicrosoftToDoGraph in Los Angeles', () => {
  it('runs in that zone', () => {
    expect(new Date(Date.UTC(2026, 2, 1)).getTimezoneOffset()).toBe(480);
  });

  it.each<[string, Record<string, unknown>, Partial<ImportedTask>]>([
    ['a due at midnight UTC lands on the day before', { dueDateTime: utc('2026-03-01T00:00:00.0000000') }, { due: { date: '2026-02-28', time: null } }],
    ['a due in "Etc/UTC" is converted too', { dueDateTime: { dateTime: '2026-03-01T08:00:00', timeZone: 'Etc/UTC' } }, { due: { date: '2026-03-01', time: null } }],
    ['a zoned due is taken as written', { dueDateTime: { dateTime: '2026-03-01T00:00:00.0000000', timeZone: 'Pacific Standard Time' } }, { due: { date: '2026-03-01', time: null } }],
    ['an unknown zone is taken as written', { dueDateTime: { dateTime: '2026-03-05T23:30:00', timeZone: 'Mars/Olympus' } }, { due: { date: '2026-03-05', time: null } }],
    ['a due that is not a date-time is left off', { dueDateTime: { dateTime: 'soon', timeZone: 'UTC' } }, { due: null }],
    [
      'a reminder before an all-day due becomes an all-day offset',
      { dueDateTime: utc('2026-03-20T07:00:00'), isReminderOn: true, reminderDateTime: utc('2026-03-19T16:00:00') },
      { due: { date: '2026-03-20', time: null }, reminders: [allDayOffset(1, '09:00')] },
    ],
    [
      'a reminder without a due makes the due its day',
      { isReminderOn: true, reminderDateTime: utc('2026-03-12T17:30:00') },
      { due: { date: '2026-03-12', time: null }, reminders: [allDayOffset(0, '10:30')] },
    ],
    ['a reminder that is off is left off', { isReminderOn: false, reminderDateTime: utc('2026-03-12T17:30:00') }, { due: null }],
    [
      'a repeat without a due starts on its start day',
      { recurrence: { pattern: { type: 'daily', interval: 2 }, range: { type: 'noEnd', startDate: '2026-03-14' } } },
      { due: { date: '2026-03-14', time: null }, recurrence: { freq: 'daily', interval: 2 } },
    ],
    [
      'a numbered repeat ends after its count',
      { dueDateTime: utc('2026-03-16T12:00:00'), recurrence: { pattern: { type: 'weekly', interval: 1, daysOfWeek: ['monday'] }, range: { type: 'numbered', numberOfOccurrences: 3 } } },
      { recurrence: { freq: 'weekly', interval: 1, byWeekday: [1], until: '2026-03-30' } },
    ],
    [
      'a repeat completed in To Do arrives done, without repeat',
      { status: 'completed', completedDateTime: utc('2026-03-08T18:00:00'), recurrence: { pattern: { type: 'daily', interval: 1 }, range: { type: 'noEnd', startDate: '2026-03-01' } } },
      { status: 'done', recurrence: null, completedAt: Date.UTC(2026, 2, 8, 18) },
    ],
    ['a task completed without a time is done now', { status: 'completed' }, { status: 'done', completedAt: NOW }],
    ['importance high', { importance: 'high' }, { priority: 3 }],
    ['importance low', { importance: 'low' }, { priority: 1 }],
    ['importance normal', { importance: 'normal' }, { priority: 0 }],
    ['categories become tags', { categories: ['Deep Work', '#Home', 'home', 7] }, { tags: ['deep-work', 'home'] }],
    ['creation time', { createdDateTime: '2026-03-02T09:15:00.1234567Z' }, { createdAt: Date.UTC(2026, 2, 2, 9, 15, 0, 123) }],
    ['a plain body is kept, trimmed', { body: { content: '  a < b && c  ', contentType: 'text' } }, { notes: 'a < b && c' }],
    [
      'nested markup becomes lines, entities last',
      { body: { content: '<div><p>Line&nbsp;one<br/>two</p><ul><li>a &lt;b&gt;</li><li>&quot;c&quot; &amp;amp; d&#39;s</li></ul><h2>End</h2></div><p></p><p></p><p>after</p>', contentType: 'html' } },
      { notes: 'Line one\ntwo\na <b>\n"c" &amp; d\'s\nEnd\n\nafter' },
    ],
    ['markup with a broken tag keeps its text', { body: { content: 'x <b>bold</b> <unclosed y', contentType: 'HTML' } }, { notes: 'x bold <unclosed y' }],
  ])('%s', (_name, task, expected) => {
    expect(mapped(task)).toMatchObject(expected);
  });

  it('reads checklist items as steps, drops empty ones, and maps lists', () => {
    const lists: GraphList[] = [
      {
        list: { id: 'a', displayName: 'Tasks', wellknownListName: 'defaultList' },
        tasks: [{ title: ' Inbox task ', checklistItems: [{ displayName: ' Milk ', isChecked: true }, { displayName: '  ' }, { displayName: 'Bread' }, 'x'] }],
      },
      { list: { id: 'b', displayName: '  Work  ', wellknownListName: 'none' }, tasks: [{ title: 'w' }, { title: '   ' }, null] },
      { list: { id: 'c', displayName: 'inbox' }, tasks: [{ title: 'also inbox' }] },
      { list: { id: 'd', displayName: 'Flagged email', wellknownListName: 'flaggedEmails' }, tasks: [{ title: 'e1' }, { title: 'e2' }] },
    ];
    const result = importMicrosoftToDoGraph(lists, { now: NOW });
    expect(result.tasks.map((t) => [t.title, t.listName, t.subtasks.map((s) => [s.title, s.done])])).toEqual([
      [
        'Inbox task',
        null,
        [
          ['Milk', true],
          ['Bread', false],
        ],
      ],
      ['w', 'Work', []],
      ['also inbox', null, []],
    ]);
    expect(result.lists).toEqual(['Work']);
    expect(result.skipped).toBe(2);
    expect(result.warnings).toEqual(['2 flagged e-mails left out: they stay in Outlook.']);
  });
});

describe('graphRecurrenceRule', () => {
  it.each<[string, unknown, string | null]>([
    ['daily', { pattern: { type: 'daily', interval: 3 } }, 'FREQ=DAILY;INTERVAL=3'],
    ['weekly with days', { pattern: { type: 'weekly', interval: 1, daysOfWeek: ['monday', 'Friday', 'funday'] } }, 'FREQ=WEEKLY;BYDAY=MO,FR;INTERVAL=1'],
    ['absolute monthly', { pattern: { type: 'absoluteMonthly', interval: 1, dayOfMonth: 15 } }, 'FREQ=MONTHLY;INTERVAL=1'],
    ['relative monthly, last Friday', { pattern: { type: 'relativeMonthly', interval: 1, daysOfWeek: ['friday'], index: 'last' } }, 'FREQ=MONTHLY;BYDAY=-1FR;INTERVAL=1'],
    ['relative monthly with two days has no position', { pattern: { type: 'relativeMonthly', interval: 1, daysOfWeek: ['friday', 'monday'], index: 'first' } }, 'FREQ=MONTHLY;INTERVAL=1'],
    ['absolute yearly', { pattern: { type: 'absoluteYearly', interval: 1 } }, 'FREQ=YEARLY;INTERVAL=1'],
    ['relative yearly, second Tuesday', { pattern: { type: 'relativeYearly', interval: 2, daysOfWeek: ['tuesday'], index: 'second' } }, 'FREQ=YEARLY;BYDAY=2TU;INTERVAL=2'],
    ['interval below one', { pattern: { type: 'daily', interval: 0 } }, 'FREQ=DAILY;INTERVAL=1'],
    ['an end date', { pattern: { type: 'daily', interval: 1 }, range: { type: 'endDate', endDate: '2026-04-30' } }, 'FREQ=DAILY;INTERVAL=1;UNTIL=20260430'],
    ['a count', { pattern: { type: 'daily', interval: 1 }, range: { type: 'numbered', numberOfOccurrences: 4 } }, 'FREQ=DAILY;INTERVAL=1;COUNT=4'],
    ['an unknown type', { pattern: { type: 'hourly', interval: 1 } }, null],
    ['no pattern', { range: {} }, null],
    ['not an object', 'daily', null],
  ])('%s', (_name, recurrence, rule) => {
    expect(graphRecurrenceRule(recurrence)).toBe(rule);
  });
});
