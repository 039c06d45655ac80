// @vitest-environment node
// The reader on the forms of calendar text and on malformed feeds (device zone UTC).
import { describe, expect, it } from 'vitest';
import { parseIcs, type IcsWindow } from './icsRead';

const window: IcsWindow = { from: Date.UTC(2026, 0, 1), to: Date.UTC(2026, 2, 1) };

function calendar(head: string[], ...events: string[][]): string {
  return ['BEGIN:VCALENDAR', ...head, ...events.flatMap((e) => ['BEGIN:VEVENT', ...e, 'END:VEVENT']), 'END:VCALENDAR'].join('\r\n');
}

const one = (lines: string[]) => parseIcs(calendar([], lines), 'feed_1', window).events;

describe('parseIcs', () => {
  it('reads the calendar name and colour, unfolded and unescaped', () => {
    const text = calendar(['X-WR-CALNAME:Team\\, and', '  friends\\;\\\\ all', 'X-APPLE-CALENDAR-COLOR:#A1B2C3FF']);
    expect(parseIcs(text, 's', window)).toEqual({ name: 'Team, and friends;\\ all', color: '#a1b2c3', events: [] });
    expect(parseIcs(calendar(['X-APPLE-CALENDAR-COLOR:red']), 's', window).color).toBeNull();
  });

  it('reads quoted parameters, folded values, escapes and lone CR line ends', () => {
    const text = [
      'BEGIN:VCALENDAR',
      'BEGIN:VEVENT',
      'UID:u',
      'DTSTART;X-A="a;b:c";TZID=UTC:20260110T100000',
      'SUMMARY:Line\\none\\Nand',
      '\ttwo',
      'LOCATION;LANGUAGE=en:a:b',
      'URL: https://x.test/ ',
      'END:VEVENT',
      'END:VCALENDAR',
    ].join('\r');
    const [e] = parseIcs(text, 's', window).events;
    expect(e).toEqual({
      id: `u@${Date.UTC(2026, 0, 10, 10)}`,
      sourceId: 's',
      title: 'Line\none\nandtwo',
      start: Date.UTC(2026, 0, 10, 10),
      end: Date.UTC(2026, 0, 10, 10),
      allDay: false,
      location: 'a:b',
      notes: null,
      url: 'https://x.test/',
    });
  });

  it.each<[string, string[], number]>([
    ['own DTEND', ['DTSTART:20260110T100000Z', 'DTEND:20260110T123000Z'], 150],
    ['DURATION', ['DTSTART:20260110T100000Z', 'DURATION:PT1H30M'], 90],
    ['DURATION in weeks and days', ['DTSTART:20260110T100000Z', 'DURATION:P1W1D'], 8 * 1440],
    ['unreadable DURATION', ['DTSTART:20260110T100000Z', 'DURATION:soon'], 0],
    ['nothing, timed', ['DTSTART:20260110T100000Z'], 0],
    ['nothing, date', ['DTSTART;VALUE=DATE:20260110'], 1440],
    ['unreadable DTEND, timed', ['DTSTART:20260110T100000Z', 'DTEND:tomorrow'], 60],
    ['unreadable DTEND, date', ['DTSTART:20260110', 'DTEND:x'], 1440],
    ['end before start', ['DTSTART:20260110T100000Z', 'DTEND:20260110T090000Z'], 0],
  ])('the end from %s', (_name, lines, minutes) => {
    const [e] = one(['UID:u', ...lines]);
    expect((e!.end - e!.start) / 60_000).toBe(minutes);
  });

  it('names events without a title, numbers events without a UID and skips those without a start', () => {
    const out = parseIcs(calendar([], ['DTSTART:20260110T100000Z', 'SUMMARY:  '], ['DTSTART:nope'], ['DTSTART:20260111T100000Z']), 's', window).events;
    expect(out.map((e) => [e.id, e.title])).toEqual([
      [`noid-0@${Date.UTC(2026, 0, 10, 10)}`, '(No title)'],
      [`noid-1@${Date.UTC(2026, 0, 11, 10)}`, '(No title)'],
    ]);
  });

  it('adds RDATEs, ignores parts of a rule it does not read and gives nothing for an unreadable rule', () => {
    const start = ['UID:u', 'DTSTART:20260105T080000Z'];
    expect(one([...start, 'RRULE:FREQ=DAILY;COUNT=2;BYHOUR=9;BYSETPOS=1;INTERVAL=0', 'RDATE:20260120T080000Z,20260121T080000Z']).map((e) => new Date(e.start).toISOString().slice(0, 10))).toEqual([
      '2026-01-05',
      '2026-01-06',
      '2026-01-20',
      '2026-01-21',
    ]);
    expect(one([...start, 'RRULE:FREQ=HOURLY;COUNT=2'])).toEqual([]);
    expect(one([...start, 'RRULE:FREQ=DAILY;COUNT=0'])).toEqual([]);
  });

  it('caps a rule at 3,000 occurrences and a huge COUNT costs nothing extra', () => {
    const wide = { from: Date.UTC(2000, 0, 1), to: Date.UTC(2040, 0, 1) };
    const out = parseIcs(calendar([], ['UID:u', 'DTSTART:20000101T080000Z', 'RRULE:FREQ=DAILY;COUNT=1000000000']), 's', wide).events;
    expect(out).toHaveLength(3000);
  });

  it('ignores alarms, zone definitions and properties outside events', () => {
    const text = calendar(
      ['BEGIN:VTIMEZONE', 'TZID:X', 'BEGIN:STANDARD', 'DTSTART:19700101T000000', 'END:STANDARD', 'END:VTIMEZONE'],
      ['UID:u', 'DTSTART:20260110T100000Z', 'SUMMARY:Outer', 'BEGIN:VALARM', 'SUMMARY:Alarm', 'DTSTART:20260101T000000Z', 'END:VALARM', 'DESCRIPTION:after'],
    );
    expect(parseIcs(text, 's', window).events.map((e) => [e.title, e.notes])).toEqual([['Outer', 'after']]);
  });

  // Each body must either be refused as a whole or give events, in bounded time and without a throw
  // of any other kind.
  it.each<[string, () => string, 'refused' | number]>([
    ['empty', () => '', 'refused'],
    ['an HTML page', () => '<!doctype html><html><body>Not found</body></html>', 'refused'],
    ['cut short', () => calendar([], ['UID:a', 'DTSTART:20260110T100000Z']).slice(0, -20), 'refused'],
    ['an unterminated event', () => ['BEGIN:VCALENDAR', 'BEGIN:VEVENT', 'UID:a', 'DTSTART:20260110T100000Z', 'END:VCALENDAR'].join('\n'), 0],
    [
      'deep nesting',
      () => ['BEGIN:VCALENDAR', ...Array(50_000).fill('BEGIN:X'), ...Array(50_000).fill('END:X'), 'BEGIN:VEVENT', 'UID:a', 'DTSTART:20260110T100000Z', 'END:VEVENT', 'END:VCALENDAR'].join('\n'),
      1,
    ],
    ['ENDs without BEGINs', () => ['END:X', 'END:Y', 'BEGIN:VCALENDAR', 'BEGIN:VEVENT', 'UID:a', 'DTSTART:20260110T100000Z', 'END:VEVENT', 'END:VCALENDAR'].join('\n'), 1],
    ['a 10 MB line', () => calendar([], ['UID:a', 'DTSTART:20260110T100000Z', `DESCRIPTION:${'x'.repeat(10_000_000)}`]), 1],
    ['binary bytes', () => calendar([], ['UID:a', 'DTSTART:20260110T100000Z', `SUMMARY:\u0000\uFFFD\u0001${String.fromCharCode(...Array.from({ length: 256 }, (_, i) => i))}`]), 1],
    ['INTERVAL 0 and a negative COUNT', () => calendar([], ['UID:a', 'DTSTART:20260110T100000Z', 'RRULE:FREQ=WEEKLY;INTERVAL=0;COUNT=-4']), 0],
    ['a yearly rule on 31 February', () => calendar([], ['UID:a', 'DTSTART:20260231T100000Z', 'RRULE:FREQ=YEARLY']), 0],
    ['a broken line between good ones', () => calendar([], ['UID:a', 'no colon here', ';:', 'DTSTART:20260110T100000Z']), 1],
    ['a monthly rule on day 31 with BYDAY=9MO', () => calendar([], ['UID:a', 'DTSTART:20260131T100000Z', 'RRULE:FREQ=MONTHLY;BYDAY=9MO,XX,0TU']), 0],
  ])('%s', (_name, body, expected) => {
    const text = body();
    if (expected === 'refused') expect(() => parseIcs(text, 's', window)).toThrow('Could not read this calendar');
    else expect(parseIcs(text, 's', window).events).toHaveLength(expected);
  });

  it.each<[string, string, string[]]>([
    ['monthly from 1776', 'RRULE:FREQ=MONTHLY', ['2026-01-04', '2026-02-04']],
    ['every third month from 1776', 'RRULE:FREQ=MONTHLY;INTERVAL=3', ['2026-01-04']],
    ['monthly on the last Friday from 1776', 'RRULE:FREQ=MONTHLY;BYDAY=-1FR', ['2026-01-30', '2026-02-27']],
    ['yearly in January and February from 1776', 'RRULE:FREQ=YEARLY;BYMONTH=1,2', ['2026-01-04', '2026-02-04']],
  ])('a series %s reaches the window', (_name, rule, days) => {
    const events = one(['UID:old', 'DTSTART:17760104T100000Z', rule]);
    expect(events.map((e) => new Date(e.start).toISOString().slice(0, 10))).toEqual(days);
  });

  it('a seeded run of mangled feeds never throws anything but the refusal', () => {
    const good = calendar(
      ['X-WR-CALNAME:A'],
      ['UID:a', 'DTSTART;TZID=Europe/Berlin:20260110T100000', 'RRULE:FREQ=MONTHLY;BYDAY=1MO,-1FR;COUNT=20', 'EXDATE:20260302T100000'],
      ['UID:a', 'RECURRENCE-ID:20260202T100000', 'DTSTART:20260203T100000'],
    );
    let seed = 42;
    const next = () => (seed = (seed * 1_103_515_245 + 12_345) % 2_147_483_648);
    for (let run = 0; run < 300; run++) {
      const chars = [...good];
      for (let k = 0; k < 8; k++) chars[next() % chars.length] = String.fromCharCode(next() % 128);
      try {
        parseIcs(chars.join(''), 's', window);
      } catch (e) {
        expect(String(e), `seed run ${run}`).toContain('Could not read this calendar');
      }
    }
  });
});
