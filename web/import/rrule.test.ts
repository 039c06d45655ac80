import { describe, expect, it } from 'vitest';
import type { Recurrence } from '../model';
import { recurrenceFromRrule } from './rrule';
import { parseTodoistRecurrence } from './todoistRepeat';

describe('recurrenceFromRrule over the examples of the iCalendar standard', () => {
  // Started on 2 September 1997, as the standard's examples are.
  const START = '1997-09-02';
  it.each<[string, string, Recurrence | null]>([
    ['daily for 10 occurrences', 'RRULE:FREQ=DAILY;COUNT=10', { freq: 'daily', interval: 1, until: '1997-09-11' }],
    ['daily until December 24', 'RRULE:FREQ=DAILY;UNTIL=19971224T000000Z', { freq: 'daily', interval: 1, until: '1997-12-24' }],
    ['every other day', 'RRULE:FREQ=DAILY;INTERVAL=2', { freq: 'daily', interval: 2 }],
    ['every 10 days, 5 occurrences', 'RRULE:FREQ=DAILY;INTERVAL=10;COUNT=5', { freq: 'daily', interval: 10, until: '1997-10-12' }],
    ['every day in January', 'RRULE:FREQ=YEARLY;UNTIL=20000131T140000Z;BYMONTH=1;BYDAY=SU,MO,TU,WE,TH,FR,SA', null],
    ['every day in January, daily form', 'RRULE:FREQ=DAILY;UNTIL=20000131T140000Z;BYMONTH=1', null],
    ['weekly for 10 occurrences', 'RRULE:FREQ=WEEKLY;COUNT=10', { freq: 'weekly', interval: 1, until: '1997-11-04' }],
    ['every other week, forever', 'RRULE:FREQ=WEEKLY;INTERVAL=2;WKST=SU', { freq: 'weekly', interval: 2 }],
    ['weekly on Tuesday and Thursday for five weeks', 'RRULE:FREQ=WEEKLY;UNTIL=19971007T000000Z;WKST=SU;BYDAY=TU,TH', { freq: 'weekly', interval: 1, byWeekday: [2, 4], until: '1997-10-07' }],
    [
      'every other week on Monday, Wednesday and Friday',
      'RRULE:FREQ=WEEKLY;INTERVAL=2;UNTIL=19971224T000000Z;WKST=SU;BYDAY=MO,WE,FR',
      { freq: 'weekly', interval: 2, byWeekday: [1, 3, 5], until: '1997-12-24' },
    ],
    ['monthly on the first Friday', 'RRULE:FREQ=MONTHLY;UNTIL=19971224T000000Z;BYDAY=1FR', { freq: 'monthly', interval: 1, byNthWeekday: { nth: 1, weekday: 5 }, until: '1997-12-24' }],
    ['every other month on the first and last Sunday', 'RRULE:FREQ=MONTHLY;INTERVAL=2;COUNT=10;BYDAY=1SU,-1SU', null],
    ['monthly on the second-to-last Monday', 'RRULE:FREQ=MONTHLY;COUNT=6;BYDAY=-2MO', null],
    ['monthly on the third-to-last day', 'RRULE:FREQ=MONTHLY;BYMONTHDAY=-3', null],
    ['monthly on the 2nd and 15th', 'RRULE:FREQ=MONTHLY;COUNT=10;BYMONTHDAY=2,15', null],
    ['every 18 months on the 10th to 15th', 'RRULE:FREQ=MONTHLY;INTERVAL=18;COUNT=10;BYMONTHDAY=10,11,12,13,14,15', null],
    ['every Tuesday, every other month', 'RRULE:FREQ=MONTHLY;INTERVAL=2;BYDAY=TU', null],
    ['yearly in June and July', 'RRULE:FREQ=YEARLY;COUNT=10;BYMONTH=6,7', null],
    ['every third year on days 1, 100, 200', 'RRULE:FREQ=YEARLY;INTERVAL=3;COUNT=10;BYYEARDAY=1,100,200', null],
    ['every 20th Monday of the year', 'RRULE:FREQ=YEARLY;BYDAY=20MO', null],
    ['Monday of week 20', 'RRULE:FREQ=YEARLY;BYWEEKNO=20;BYDAY=MO', null],
    ['every Thursday in March', 'RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=TH', null],
    ['every Friday the 13th', 'RRULE:FREQ=MONTHLY;BYDAY=FR;BYMONTHDAY=13', null],
    ['the third Tuesday, Wednesday or Thursday', 'RRULE:FREQ=MONTHLY;COUNT=3;BYDAY=TU,WE,TH;BYSETPOS=3', null],
    ['the last work day of the month', 'RRULE:FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1', null],
    ['every 3 hours', 'RRULE:FREQ=HOURLY;INTERVAL=3;UNTIL=19970902T170000Z', null],
    ['every 15 minutes', 'RRULE:FREQ=MINUTELY;INTERVAL=15;COUNT=6', null],
    ['every 20 minutes from 9 to 16:40', 'RRULE:FREQ=DAILY;BYHOUR=9,10,11,12,13,14,15,16;BYMINUTE=0,20,40', null],
  ])('%s', (_, rule, expected) => {
    expect(recurrenceFromRrule(rule, START)).toEqual(expected);
  });

  it.each<[string, Recurrence | null]>([
    ['FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR', { freq: 'weekdays', interval: 1 }],
    ['FREQ=MONTHLY;BYDAY=MO;BYSETPOS=5', { freq: 'monthly', interval: 1, byNthWeekday: { nth: -1, weekday: 1 } }],
    ['FREQ=MONTHLY;BYMONTHDAY=15', { freq: 'monthly', interval: 1, byMonthDay: 15 }],
    ['RRULE:FREQ=DAILY;INTERVAL=0\nEXDATE;VALUE=DATE:20260105,20260102', { freq: 'daily', interval: 1, except: ['2026-01-02', '2026-01-05'] }],
    ['FREQ=DAILY;COUNT=3', { freq: 'daily', interval: 1 }],
    ['FREQ=SECONDLY', null],
    ['FREQ=DAILY;UNTIL=20260231', { freq: 'daily', interval: 1 }],
    ['no rule at all', null],
  ])('%j', (rule, expected) => {
    expect(recurrenceFromRrule(rule)).toEqual(expected);
  });
});

describe('repeat counts', () => {
  it.each<[string, string | null, Recurrence | null]>([
    ['RRULE:FREQ=DAILY;COUNT=1000', '2026-03-01', { freq: 'daily', interval: 1, until: '2028-11-24' }],
    ['RRULE:FREQ=DAILY;COUNT=20000', '2026-03-01', { freq: 'daily', interval: 1 }],
    ['RRULE:FREQ=DAILY;COUNT=1e9', '2026-03-01', { freq: 'daily', interval: 1 }],
  ])('%s: up to a thousand times the series ends, above that it is read without an end', (rule, start, expected) => {
    expect(recurrenceFromRrule(rule, start)).toEqual(expected);
  });

  it('a Todoist rule counted above a thousand times is read without an end', () => {
    expect(parseTodoistRecurrence('every day for 20000 times', Date.UTC(2026, 2, 1, 12))?.recurrence).toEqual({ freq: 'daily', interval: 1 });
  });
});

describe('parseTodoistRecurrence', () => {
  // Sunday 1 March 2026, noon UTC.
  const NOW = Date.UTC(2026, 2, 1, 12);
  it.each<[string, string | null, Recurrence | null]>([
    ['every day', '2026-03-01', { freq: 'daily', interval: 1 }],
    ['daily at 7:30', '2026-03-01 07:30', { freq: 'daily', interval: 1 }],
    ['ev 3 days', '2026-03-01', { freq: 'daily', interval: 3 }],
    ['every! other week starting 2026-03-02', '2026-03-02', { freq: 'weekly', interval: 2 }],
    ['every weekday at 9am', '2026-03-02 09:00', { freq: 'weekdays', interval: 1 }],
    ['every weekend', '2026-03-01', { freq: 'weekly', interval: 1, byWeekday: [0, 6] }],
    ['every mon, wed and fri', '2026-03-02', { freq: 'weekly', interval: 1, byWeekday: [1, 3, 5] }],
    ['every other tuesday', '2026-03-03', { freq: 'weekly', interval: 2, byWeekday: [2] }],
    ['every monday, tuesday, wednesday, thursday, friday', '2026-03-02', { freq: 'weekdays', interval: 1 }],
    ['every 2nd friday', '2026-03-13', { freq: 'monthly', interval: 1, byNthWeekday: { nth: 2, weekday: 5 } }],
    ['every 3 months on the last monday', '2026-03-30', { freq: 'monthly', interval: 3, byNthWeekday: { nth: -1, weekday: 1 } }],
    ['every fifth sunday of november', '2026-11-29', { freq: 'yearly', interval: 1, byNthWeekday: { nth: -1, weekday: 0 } }],
    ['every other month on the first monday of june', null, null],
    ['every day until 2026-03-10', '2026-03-01', { freq: 'daily', interval: 1, until: '2026-03-10' }],
    ['every day for 5 times', '2026-03-01', { freq: 'daily', interval: 1, until: '2026-03-05' }],
    ['every week for 2 weeks', '2026-03-01', { freq: 'weekly', interval: 1, until: '2026-03-14' }],
    ['every day for a while', '2026-03-01', { freq: 'daily', interval: 1 }],
    ['annually', '2026-03-01', { freq: 'yearly', interval: 1 }],
    ['every blue moon', null, null],
    ['tomorrow', null, null],
  ])('%j', (text, due, rule) => {
    const read = parseTodoistRecurrence(text, NOW);
    expect(read && [`${read.due.date}${read.due.time ? ` ${read.due.time}` : ''}`, read.recurrence]).toEqual(due === null ? null : [due, rule]);
  });
});
