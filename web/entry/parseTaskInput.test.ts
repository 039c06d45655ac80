// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { parseTaskInput } from './parseTaskInput';

// Tuesday 10 March 2026 (tests run with TZ=UTC)
const at = (h: number, m = 0) => new Date(2026, 2, 10, h, m);
const NOW = at(10);

type Expect = Record<string, unknown>;

function check(text: string, expected: Expect, now = NOW, extra: Parameters<typeof parseTaskInput>[1] = {}) {
  const r = parseTaskInput(text, { now, language: 'en', ...extra });
  expect(r).toMatchObject(expected);
  for (const m of r.matches) expect(text.slice(m.start, m.end)).toBe(m.text);
  return r;
}

describe('English text', () => {
  it.each<[string, Expect]>([
    ['Pay rent on the 1st every month', { title: 'Pay rent', due: { date: '2026-04-01', time: null }, recurrence: { freq: 'monthly', interval: 1 } }],
    ['Report by friday', { title: 'Report', due: null, deadline: { date: '2026-03-13', time: null }, recurrence: null }],
    ['Report by friday every week', { due: { date: '2026-03-13', time: null }, deadline: null, recurrence: { freq: 'weekly', interval: 1 } }],
    ['Gym mondays and thursdays', { title: 'Gym', recurrence: { freq: 'weekly', interval: 1, byWeekday: [1, 4] }, due: { date: '2026-03-12', time: null }, hasExplicitDate: true }],
    ['Gym monday', { due: { date: '2026-03-16', time: null }, recurrence: null, hasExplicitDate: true }],
    ['Gym tues and thurs', { recurrence: null }],
    ['Water plants every other day for 2 weeks', { title: 'Water plants', recurrence: { freq: 'daily', interval: 2, until: '2026-03-23' }, due: { date: '2026-03-10', time: null } }],
    ['Call at 3', { title: 'Call', due: { date: '2026-03-10', time: '15:00' }, hasExplicitDate: false }],
    ['Standup every weekday at 9am', { title: 'Standup', recurrence: { freq: 'weekdays', interval: 1 }, due: { date: '2026-03-11', time: '09:00' } }],
    ['Review every 2nd tuesday of the month', { recurrence: { freq: 'monthly', interval: 1, byNthWeekday: { nth: 2, weekday: 2 } }, due: { date: '2026-03-10', time: null } }],
    ['Taxes every first monday of april', { recurrence: { freq: 'yearly', interval: 1, byNthWeekday: { nth: 1, weekday: 1 } }, due: { date: '2026-04-06', time: null } }],
    ['Team lunch every second tuesday', { recurrence: { freq: 'weekly', interval: 2, byWeekday: [2] } }],
    ['Backup every last friday', { recurrence: { freq: 'monthly', interval: 1, byNthWeekday: { nth: -1, weekday: 5 } }, due: { date: '2026-03-27', time: null } }],
    ['Clean fortnightly', { recurrence: { freq: 'weekly', interval: 2 } }],
    ['Stretch everyday', { title: 'Stretch', recurrence: { freq: 'daily', interval: 1 } }],
    ['Read everyday stories', { recurrence: null }],
    ['Pills daily for 5 times', { recurrence: { freq: 'daily', interval: 1, until: '2026-03-14' } }],
    ['Run 2 times weekly', { recurrence: { freq: 'weekly', interval: 1 } }],
    ['Meds every day until march 20', { title: 'Meds', recurrence: { freq: 'daily', until: '2026-03-20' } }],
    ['Ship tomorrow at 5pm, then rest', { title: 'Ship, then rest', due: { date: '2026-03-11', time: '17:00' } }],
    ['Call mom monday, then dinner', { title: 'Call mom, then dinner', due: { date: '2026-03-16', time: null } }],
    ['Plan the 15th', { title: 'Plan', due: { date: '2026-03-15', time: null }, hasExplicitDate: true }],
    ['Plan by the 5th', { deadline: { date: '2026-04-05', time: null }, due: null }],
    ['Invoice by frid', { title: 'Invoice', deadline: { date: '2026-03-13', time: null } }],
  ])('%j', (text, expected) => {
    check(text, expected);
  });

  it.each<[string, Date, Expect]>([
    ['Stand-up at 930', at(8), { due: { date: '2026-03-10', time: '09:30' } }],
    ['Call at 3', at(16), { due: { date: '2026-03-11', time: '03:00' }, hasExplicitDate: true }],
    ['Call at 3', at(10), { due: { date: '2026-03-10', time: '15:00' } }],
    ['Call at 1530', at(8), { due: { date: '2026-03-10', time: '15:30' } }],
    ['Call at 9999', at(8), { title: 'Call at 9999' }],
  ])('%j at %s', (text, now, expected) => {
    check(text, expected, now);
  });

  it('reads an ambiguous hour on the view day when no day was typed', () => {
    check('Call at 3', { due: { date: '2026-03-12', time: '03:00' } }, at(10), { day: '2026-03-12' });
  });

  it.each<[string, Expect]>([
    ['Trip #travel #Travel', { title: 'Trip', tags: ['travel'] }],
    ['Issue #42 fix', { title: 'Issue #42 fix', tags: [] }],
    ['Pack ~"Big Trip" bags', { title: 'Pack bags', listName: 'Big trip plans' }],
    ['Pack ~"Holiday Home"', { listName: 'Holiday Home' }],
    ['Pack ~big', { listName: 'Big trip plans' }],
    ['Pack ~trip', { listName: 'trip' }],
    ['Pack ~Work', { listName: 'work' }],
    ['Urgent !!', { title: 'Urgent', priority: 2 }],
    ['Urgent !!!', { priority: 3 }],
    ['Wow! nice', { priority: 0, title: 'Wow! nice' }],
    ['Fix !high soon', { priority: 3, title: 'Fix soon' }],
    ['Fix !l', { priority: 1 }],
    ['Fix !2', { priority: 2 }],
    ['write estimate 1,5h', { estimateMinutes: 90, title: 'write' }],
    ['write est 45 min', { estimateMinutes: 45 }],
    ['write estimate 2h30', { estimateMinutes: 150 }],
    ['write estimate 25h', { estimateMinutes: null, title: 'write estimate 25h' }],
    ['read target 1,000 pages', { target: 1000, targetUnit: 'pages', title: 'read' }],
    ['read 20 pages goal', { target: 20, targetUnit: 'pages' }],
    ['save goal 50 %', { target: 50, targetUnit: '%' }],
  ])('%j', (text, expected) => {
    check(text, expected, NOW, { knownLists: ['work', 'Big trip plans'] });
  });

  it('never reads a web address or a kept phrase', () => {
    const r = check('see https://x.com/a#tag?d=12 tomorrow', { tags: [], due: { date: '2026-03-11', time: null } });
    expect(r.title).toBe('see https://x.com/a#tag?d=12');
    check('Read Tomorrow Never Dies', { title: 'Read Tomorrow Never Dies', due: null }, NOW, { keepAsText: ['tomorrow never dies'] });
    check('www.a.com/monday', { due: null, title: 'www.a.com/monday' });
  });

  it('switches estimates off on request', () => {
    check('write estimate 30 min', { estimateMinutes: null }, NOW, { estimates: false });
  });

  it('lists matches in text order with the typed text', () => {
    const r = check('Gym mondays at 7 #health !!', {});
    expect(r.matches.map((m) => m.kind)).toEqual(['recurrence', 'date', 'tag', 'priority']);
  });
});
