import { describe, expect, it } from 'vitest';
import { aheadStep, isCurrentPage, monthPage, pagesToDraw, type MonthPage } from './monthsAhead';
import type { ScheduleEvents, ScheduleTaskData } from './scheduleState';

const data = (version: string): { tasks: ScheduleTaskData; events: ScheduleEvents } => {
  const none = new Map();
  return {
    tasks: {
      data: { byDay: none, unscheduled: [], overdue: [], repeating: [], shown: [] },
      previews: none,
      sessions: none,
      colorOf: () => version,
      worked: () => false,
      rangeOf: ({ from, to }) => ({ previews: new Map([[from, []]]), sessions: new Map([[to, []]]) }),
    },
    events: { byDay: none, colorOf: () => version, isDismissed: () => false, rangeOf: ({ from }) => new Map([[from, []]]) },
  };
};

const now = data('now');
const before = data('before');
const page = (monthDay: string, made = now, weekStartsOn = 1): MonthPage => monthPage(monthDay, weekStartsOn, made.tasks, made.events);
const isCurrent = (p: MonthPage) => isCurrentPage(p, 1, now.tasks, now.events);
const step = (pages: readonly MonthPage[], wanted: readonly string[]) => aheadStep(pages, wanted, isCurrent, (d) => page(d));
const months = (pages: readonly MonthPage[]) => pages.map((p) => `${p.monthDay}${isCurrent(p) ? '' : ' (old)'}`);

describe('the months drawn ahead', () => {
  const around = ['2027-01-01', '2026-11-01'];
  it.each<[string, MonthPage[], string[]]>([
    ['none yet: the month after comes first', [], ['2027-01-01']],
    ['then the month before', [page('2027-01-01')], ['2027-01-01', '2026-11-01']],
    ['a page no longer wanted goes, in the same step as the next one is made', [page('2026-10-01'), page('2026-11-01')], ['2026-11-01', '2027-01-01']],
    ['a page from older data is made again', [page('2027-01-01', before), page('2026-11-01')], ['2026-11-01', '2027-01-01']],
    ['a page of another week start is made again', [page('2027-01-01', now, 0), page('2026-11-01')], ['2026-11-01', '2027-01-01']],
  ])('%s', (_name, pages, expected) => {
    expect(months(step(pages, around))).toEqual(expected);
  });

  it('does nothing, with the same array, once both are there', () => {
    const pages = [page('2027-01-01'), page('2026-11-01')];
    expect(step(pages, around)).toBe(pages);
  });

  it('makes a page of its own month and range from the data', () => {
    const made = page('2027-04-01');
    expect([made.days.length, made.days[0], made.days[41]]).toEqual([42, '2027-03-29', '2027-05-09']);
    expect([...made.tasks.previews.keys(), ...made.tasks.sessions.keys(), ...made.events.byDay.keys()]).toEqual(['2027-03-29', '2027-05-09', '2027-03-29']);
  });

  it('draws the pages in order of time, the shown month once, with its live data', () => {
    const shown = page('2026-12-01');
    const drawn = pagesToDraw([page('2027-01-01'), page('2026-12-01', before), page('2026-11-01')], shown);
    expect(drawn.map((p) => p.monthDay)).toEqual(['2026-11-01', '2026-12-01', '2027-01-01']);
    expect(drawn[1]).toBe(shown);
  });
});
