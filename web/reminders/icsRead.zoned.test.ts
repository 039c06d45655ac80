// @vitest-environment node
// The feed reader under every device zone: series in named zones keep their wall time across
// clock changes, floating times and dates follow the device.
import { describe, expect, it } from 'vitest';
import { toDateStr, toTimeStr, wallClockIn } from '../model';
import { parseIcs, type IcsWindow } from './icsRead';
import { icsInstant, instantOnDay, onDayNumber, type IcsDate, type IcsZone } from './icsValues';

const NY = 'America/New_York';

function calendar(...events: string[][]): string {
  return ['BEGIN:VCALENDAR', 'VERSION:2.0', ...events.flatMap((e) => ['BEGIN:VEVENT', ...e, 'END:VEVENT']), 'END:VCALENDAR', ''].join('\r\n');
}

/** New York wall clocks of the starts, as "YYYY-MM-DD HH:MM". */
function inNewYork(text: string, window: IcsWindow): string[] {
  return parseIcs(text, 'f', window).events.map((e) => {
    const w = wallClockIn(e.start, NY);
    return `${w.date} ${w.time}`;
  });
}

const wide: IcsWindow = { from: Date.UTC(1997, 8, 1), to: Date.UTC(2000, 0, 1) };

/** Days of one month and year at 09:00, written short. */
const at9 = (month: string, days: number[]) => days.map((d) => `${month}-${String(d).padStart(2, '0')} 09:00`);

// Recurrence examples of the standard that use only the parts we read, all from Tue 2 Sep 1997
// 09:00 New York, which crosses the autumn clock change on 26 Oct 1997.
describe('recurrence rules of the standard', () => {
  it.each<[string, string, string, string[]]>([
    ['daily for 10', '19970902T090000', 'FREQ=DAILY;COUNT=10', at9('1997-09', [2, 3, 4, 5, 6, 7, 8, 9, 10, 11])],
    ['every 10 days, 5 times', '19970902T090000', 'FREQ=DAILY;INTERVAL=10;COUNT=5', [...at9('1997-09', [2, 12, 22]), ...at9('1997-10', [2, 12])]],
    ['every other day until 12 Sep (UTC)', '19970902T090000', 'FREQ=DAILY;INTERVAL=2;UNTIL=19970912T130000Z', at9('1997-09', [2, 4, 6, 8, 10, 12])],
    ['daily across the clock change keeps 09:00', '19971024T090000', 'FREQ=DAILY;COUNT=4', at9('1997-10', [24, 25, 26, 27])],
    ['weekly for 10 across the change', '19970902T090000', 'FREQ=WEEKLY;COUNT=10', [...at9('1997-09', [2, 9, 16, 23, 30]), ...at9('1997-10', [7, 14, 21, 28]), ...at9('1997-11', [4])]],
    [
      'weekly on Tue and Thu for five weeks',
      '19970902T090000',
      'FREQ=WEEKLY;UNTIL=19971007T000000Z;WKST=SU;BYDAY=TU,TH',
      [...at9('1997-09', [2, 4, 9, 11, 16, 18, 23, 25, 30]), ...at9('1997-10', [2])],
    ],
    ['the same by COUNT', '19970902T090000', 'FREQ=WEEKLY;COUNT=10;WKST=SU;BYDAY=TU,TH', [...at9('1997-09', [2, 4, 9, 11, 16, 18, 23, 25, 30]), ...at9('1997-10', [2])]],
    ['every other week on Tue and Thu, 8 times', '19970902T090000', 'FREQ=WEEKLY;INTERVAL=2;COUNT=8;WKST=SU;BYDAY=TU,TH', [...at9('1997-09', [2, 4, 16, 18, 30]), ...at9('1997-10', [2, 14, 16])]],
    // The standard counts DTSTART (a Tuesday) although it is no MO/WE/FR; here it is skipped.
    [
      'every other week on Mon, Wed, Fri until 24 Sep (first Tuesday not counted)',
      '19970901T090000',
      'FREQ=WEEKLY;INTERVAL=2;UNTIL=19970924T000000Z;WKST=SU;BYDAY=MO,WE,FR',
      at9('1997-09', [1, 3, 5, 15, 17, 19]),
    ],
    ['monthly on the first Friday, 3 times', '19970905T090000', 'FREQ=MONTHLY;COUNT=3;BYDAY=1FR', ['1997-09-05 09:00', '1997-10-03 09:00', '1997-11-07 09:00']],
    [
      'every other month on the first and last Sunday',
      '19970907T090000',
      'FREQ=MONTHLY;INTERVAL=2;COUNT=6;BYDAY=1SU,-1SU',
      ['1997-09-07 09:00', '1997-09-28 09:00', '1997-11-02 09:00', '1997-11-30 09:00', '1998-01-04 09:00', '1998-01-25 09:00'],
    ],
    [
      'monthly on the second-to-last Monday',
      '19970922T090000',
      'FREQ=MONTHLY;COUNT=6;BYDAY=-2MO',
      ['1997-09-22 09:00', '1997-10-20 09:00', '1997-11-17 09:00', '1997-12-22 09:00', '1998-01-19 09:00', '1998-02-16 09:00'],
    ],
    ['monthly on the third-to-last day', '19970928T090000', 'FREQ=MONTHLY;BYMONTHDAY=-3;COUNT=4', ['1997-09-28 09:00', '1997-10-29 09:00', '1997-11-28 09:00', '1997-12-29 09:00']],
    [
      'monthly on the 2nd and 15th',
      '19970902T090000',
      'FREQ=MONTHLY;COUNT=6;BYMONTHDAY=2,15',
      ['1997-09-02 09:00', '1997-09-15 09:00', '1997-10-02 09:00', '1997-10-15 09:00', '1997-11-02 09:00', '1997-11-15 09:00'],
    ],
    [
      'monthly on the first and last day (the 1st before DTSTART not counted)',
      '19970930T090000',
      'FREQ=MONTHLY;COUNT=5;BYMONTHDAY=1,-1',
      ['1997-09-30 09:00', '1997-10-01 09:00', '1997-10-31 09:00', '1997-11-01 09:00', '1997-11-30 09:00'],
    ],
    [
      'every 18 months on the 10th to 15th',
      '19970910T090000',
      'FREQ=MONTHLY;INTERVAL=18;COUNT=10;BYMONTHDAY=10,11,12,13,14,15',
      [...at9('1997-09', [10, 11, 12, 13, 14, 15]), ...at9('1999-03', [10, 11, 12, 13])],
    ],
    ['every Tuesday, every other month', '19970902T090000', 'FREQ=MONTHLY;INTERVAL=2;COUNT=9;BYDAY=TU', [...at9('1997-09', [2, 9, 16, 23, 30]), ...at9('1997-11', [4, 11, 18, 25])]],
    [
      'yearly in June and July',
      '19970610T090000',
      'FREQ=YEARLY;COUNT=6;BYMONTH=6,7',
      ['1997-06-10 09:00', '1997-07-10 09:00', '1998-06-10 09:00', '1998-07-10 09:00', '1999-06-10 09:00', '1999-07-10 09:00'],
    ],
    ['every other year in January to March', '19970310T090000', 'FREQ=YEARLY;INTERVAL=2;COUNT=4;BYMONTH=1,2,3', ['1997-03-10 09:00', '1999-01-10 09:00', '1999-02-10 09:00', '1999-03-10 09:00']],
    // The standard gives only Friday the 13ths; with BYDAY present we read BYMONTHDAY not at all.
    ['Friday the 13th reads as every Friday', '19970905T090000', 'FREQ=MONTHLY;COUNT=3;BYDAY=FR;BYMONTHDAY=13', at9('1997-09', [5, 12, 19])],
    // The standard's "every day in January" filters a daily rule by BYMONTH; we ignore BYMONTH there.
    ['daily with BYMONTH ignores the month', '19980101T090000', 'FREQ=DAILY;COUNT=3;BYMONTH=1', at9('1998-01', [1, 2, 3])],
    ['a yearly rule skips the years without its day', '19960229T090000', 'FREQ=YEARLY;COUNT=2', ['1996-02-29 09:00', '2000-02-29 09:00']],
  ])('%s', (_name, start, rule, expected) => {
    const window = _name.startsWith('a yearly') ? { from: Date.UTC(1996, 0, 1), to: Date.UTC(2000, 11, 31) } : { ...wide, from: Date.UTC(1997, 0, 1) };
    expect(inNewYork(calendar(['UID:r', `DTSTART;TZID=${NY}:${start}`, 'DURATION:PT1H', `RRULE:${rule}`]), window)).toEqual(expected);
  });
});

// Local day and time of each start and end, as the device shows them.
const local = (ms: number) => `${toDateStr(ms)} ${toTimeStr(ms)}`;

// Weekly series that began ten years before the window: the weeks before it are counted, not
// walked, and COUNT and UNTIL must still end them on the right day. Mon 4 Jan 2016, 09:00 New
// York; the window holds the spring clock change of 8 Mar 2026.
describe('weekly series from long before the window', () => {
  const window: IcsWindow = { from: Date.UTC(2026, 2, 1), to: Date.UTC(2026, 3, 1) };
  const monWed = at9('2026-03', [2, 4, 9, 11, 16, 18, 23, 25, 30]);
  it.each<[string, string, string[]]>([
    ['without an end', 'FREQ=WEEKLY;BYDAY=MO,WE', monWed],
    // The 1,064th Monday or Wednesday since the start is 11 Mar 2026, the 1,060th 25 Feb.
    ['a COUNT that ends inside the window', 'FREQ=WEEKLY;BYDAY=MO,WE;COUNT=1064', monWed.slice(0, 4)],
    ['a COUNT that ends just before it', 'FREQ=WEEKLY;BYDAY=MO,WE;COUNT=1060', []],
    ['an UNTIL inside it, after the clock change', 'FREQ=WEEKLY;BYDAY=MO,WE;UNTIL=20260316T130000Z', monWed.slice(0, 5)],
    ['an UNTIL date before it', 'FREQ=WEEKLY;BYDAY=MO,WE;UNTIL=20260220', []],
    ['every third week on Tuesday and Friday (the Monday start not counted)', 'FREQ=WEEKLY;INTERVAL=3;BYDAY=TU,FR', at9('2026-03', [10, 13, 31])],
    ['every other Monday', 'FREQ=WEEKLY;INTERVAL=2', at9('2026-03', [2, 16, 30])],
    ['every other Monday, 267 times', 'FREQ=WEEKLY;INTERVAL=2;COUNT=267', at9('2026-03', [2, 16])],
  ])('%s', (_name, rule, expected) => {
    expect(inNewYork(calendar(['UID:r', `DTSTART;TZID=${NY}:20160104T090000`, 'DURATION:PT1H', `RRULE:${rule}`]), window)).toEqual(expected);
  });
});

describe('dates and times in the device zone', () => {
  const window: IcsWindow = { from: new Date(2026, 0, 1).getTime(), to: new Date(2026, 11, 31).getTime() };

  it('reads floating times, dates and unknown zones on the device clock on both clock-change days', () => {
    const days = ['20260329', '20261025', '20260308', '20261101', '20260405', '20261004'];
    const events = days.flatMap((d, i) => [
      [`UID:float${i}`, `DTSTART:${d}T093000`, `DTEND:${d}T103000`, 'SUMMARY:f'],
      [`UID:date${i}`, `DTSTART;VALUE=DATE:${d}`, 'SUMMARY:d'],
      [`UID:odd${i}`, `DTSTART;TZID=Mars/Olympus:${d}T093000`, 'SUMMARY:o'],
    ]);
    const out = parseIcs(calendar(...events), 'f', window).events;
    for (const d of days) {
      const day = `${d.slice(0, 4)}-${d.slice(4, 6)}-${d.slice(6)}`;
      const mine = out.filter((e) => toDateStr(e.start) === day);
      expect(mine.map((e) => [e.title, local(e.start), local(e.end), e.allDay])).toEqual([
        ['d', `${day} 00:00`, `${toDateStr(new Date(Number(d.slice(0, 4)), Number(d.slice(4, 6)) - 1, Number(d.slice(6)) + 1))} 00:00`, true],
        ['f', `${day} 09:30`, `${day} 10:30`, false],
        ['o', `${day} 09:30`, `${day} 09:30`, false],
      ]);
    }
  });

  it('a daily all-day series stays on whole days through both clock changes', () => {
    const text = calendar(['UID:a', 'DTSTART;VALUE=DATE:20260325', 'DTEND;VALUE=DATE:20260326', 'RRULE:FREQ=DAILY;COUNT=10', 'SUMMARY:x']);
    const out = parseIcs(text, 'f', window).events;
    expect(out.map((e) => [local(e.start), local(e.end)])).toEqual(
      Array.from({ length: 10 }, (_, i) => [`${toDateStr(new Date(2026, 2, 25 + i))} 00:00`, `${toDateStr(new Date(2026, 2, 26 + i))} 00:00`]),
    );
  });

  it('a floating time takes the calendar zone, Etc/GMT is UTC', () => {
    const text = [
      'BEGIN:VCALENDAR',
      'X-WR-TIMEZONE:Australia/Sydney',
      ...['BEGIN:VEVENT', 'UID:a', 'DTSTART:20261004T090000', 'END:VEVENT'],
      ...['BEGIN:VEVENT', 'UID:b', 'DTSTART;TZID=Etc/GMT:20261004T090000', 'END:VEVENT'],
      'END:VCALENDAR',
    ].join('\n');
    const [a, b] = parseIcs(text, 'f', window).events.sort((x, y) => x.id.localeCompare(y.id));
    expect(wallClockIn(a!.start, 'Australia/Sydney')).toEqual({ date: '2026-10-04', time: '09:00' });
    expect(b!.start).toBe(Date.UTC(2026, 9, 4, 9));
  });
});

describe('series in the window, overrides, exceptions', () => {
  // The window opens on the spring clock change of the zone at hand or near it; local wall times.
  const from = new Date(2026, 2, 29).getTime();
  const window: IcsWindow = { from, to: new Date(2026, 5, 1).getTime() };
  const weekly = ['UID:w', 'SUMMARY:Standup', 'DTSTART:20260309T100000', 'DTEND:20260309T110000'];

  it('a weekly series of five that began four weeks before the window keeps the occurrences inside it, one hour each', () => {
    const out = parseIcs(calendar([...weekly, 'RRULE:FREQ=WEEKLY;COUNT=5']), 'f', window).events;
    // 9, 16, 23 Mar lie before the window (23 Mar still within the two days of slack only for its
    // start, and it ends before the window opens); 30 Mar and 6 Apr are in it.
    expect(out.map((e) => [local(e.start), e.end - e.start])).toEqual([
      ['2026-03-30 10:00', 3_600_000],
      ['2026-04-06 10:00', 3_600_000],
    ]);
  });

  it('an override moves an occurrence, a cancelled override and an EXDATE remove one', () => {
    const text = calendar(
      [...weekly, 'RRULE:FREQ=WEEKLY;COUNT=8', 'EXDATE:20260413T100000', 'LOCATION:Room 1'],
      ['UID:w', 'RECURRENCE-ID:20260330T100000', 'DTSTART:20260331T150000', 'SUMMARY:Standup moved'],
      ['UID:w', 'RECURRENCE-ID:20260406T100000', 'DTSTART:20260406T100000', 'STATUS:cancelled'],
    );
    const out = parseIcs(text, 'f', window).events;
    expect(out.map((e) => [e.title, local(e.start), local(e.end), e.location])).toEqual([
      ['Standup moved', '2026-03-31 15:00', '2026-03-31 16:00', 'Room 1'],
      ['Standup', '2026-04-20 10:00', '2026-04-20 11:00', 'Room 1'],
      ['Standup', '2026-04-27 10:00', '2026-04-27 11:00', 'Room 1'],
    ]);
    expect(out[1]!.id).toBe(`w@${new Date(2026, 3, 20, 10).getTime()}`);
  });

  it('an override whose occurrence is not in the series stands on its own, filled in from its master', () => {
    const text = calendar([...weekly, 'DESCRIPTION:Agenda\\, notes'], ['UID:w', 'RECURRENCE-ID:20260501T100000', 'DTSTART:20260502T100000']);
    const out = parseIcs(text, 'f', window).events;
    expect(out.map((e) => [e.title, local(e.start), local(e.end), e.notes])).toEqual([['Standup', '2026-05-02 10:00', '2026-05-02 11:00', 'Agenda, notes']]);
  });
});

describe('instants of a series read from day numbers', () => {
  it('equal those of the readings themselves, at every kind of zone, around clock changes and at the edges', () => {
    const zones: IcsZone[] = [
      { kind: 'utc' },
      { kind: 'local' },
      { kind: 'date' },
      ...['Europe/Berlin', NY, 'Australia/Sydney', 'Australia/Lord_Howe', 'Not/AZone'].map((zone) => ({ kind: 'zone' as const, zone })),
    ];
    // Times in a spring gap and an autumn repeat, midnight, and a leap second (23:59:60 reads as the next midnight).
    const times = [
      [2, 30, 0],
      [1, 30, 0],
      [0, 0, 0],
      [23, 59, 60],
    ];
    const changeDays = ['2026-03-08', '2026-03-29', '2026-04-05', '2026-10-04', '2026-10-25', '2026-11-01'].map((d) => Date.parse(`${d}T00:00:00Z`) / 86_400_000);
    // Year 100 and the day before it (the platform reads years below 100 as 1900 onwards), far ahead, and past the last date.
    const edges = [Date.UTC(100, 0, 1) / 86_400_000 + 1, Date.UTC(100, 0, 1) / 86_400_000 - 1, 2_900_000, 99_999_999, 100_000_001];
    const days = [...changeDays.flatMap((d) => [d - 1, d, d + 1]), ...edges];
    for (const zone of zones)
      for (const [hour, minute, second] of times) {
        const start: IcsDate = { year: 2026, month: 1, day: 1, hour: hour!, minute: minute!, second: second!, zone };
        for (const n of days) expect(instantOnDay(start, n), `${JSON.stringify(zone)} ${hour}:${minute}:${second} day ${n}`).toEqual(icsInstant(onDayNumber(start, n)));
      }
  });
});
