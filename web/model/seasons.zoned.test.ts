// @vitest-environment node
// Seasons are local calendar days: the same answers in every zone, also at 23:30 on a season's edge.
import { describe, expect, it } from 'vitest';
import { anySeason, inSeason, seasonEnds, seasonalShow, snowSeason, type Season } from './seasons';

const at = (y: number, m: number, d: number, h = 12, min = 0) => new Date(y, m - 1, d, h, min);

describe('seasons', () => {
  it.each<[Season, [number, number, number, number?, number?], boolean]>([
    ['snow', [2026, 12, 1, 0, 0], true],
    ['snow', [2026, 11, 30, 23, 59], false],
    ['snow', [2026, 12, 31, 23, 30], true],
    ['snow', [2027, 1, 1, 0, 0], false],
    ['fireworks', [2027, 1, 3, 23, 30], true],
    ['fireworks', [2027, 1, 4], false],
    // Seasons running over New Year
    ['christmasIcon', [2026, 12, 1], true],
    ['christmasIcon', [2027, 1, 3], true],
    ['christmasIcon', [2027, 1, 4], false],
    ['christmasIcon', [2026, 11, 30], false],
    ['newYearIcon', [2026, 12, 25], false],
    ['newYearIcon', [2026, 12, 26], true],
    ['christmasScene', [2026, 12, 19], false],
    ['christmasScene', [2026, 12, 20], true],
    ['christmasScene', [2026, 12, 26], true],
    ['christmasScene', [2026, 12, 27], false],
    ['newYearScene', [2026, 12, 30], false],
    ['newYearScene', [2026, 12, 31], true],
    ['newYearScene', [2027, 1, 2], true],
    ['newYearScene', [2027, 1, 3], false],
  ])('%s on %j: %s', (season, parts, expected) => {
    expect(inSeason(season, at(...parts))).toBe(expected);
  });

  it('ends at noon of the last day, this year or the next once that day has passed', () => {
    expect(seasonEnds('snow', at(2026, 12, 31, 18))).toEqual(at(2026, 12, 31, 12));
    expect(seasonEnds('christmasIcon', at(2026, 12, 15))).toEqual(at(2027, 1, 3, 12));
    expect(seasonEnds('christmasIcon', at(2027, 1, 2))).toEqual(at(2027, 1, 3, 12));
    expect(seasonEnds('fireworks', at(2027, 6, 1))).toEqual(at(2028, 1, 3, 12));
    expect(seasonEnds('snow', at(2026, 3, 29, 2, 30)).getHours()).toBe(12);
  });

  it('shows snow before fireworks, and knows when any season is on', () => {
    const cases: [[number, number, number], 'snow' | 'fireworks' | null, boolean][] = [
      [[2026, 12, 31], 'snow', true],
      [[2027, 1, 1], 'fireworks', true],
      [[2027, 1, 3], 'fireworks', true],
      [[2027, 1, 4], null, false],
      [[2026, 11, 30], null, false],
      [[2026, 7, 1], null, false],
    ];
    for (const [day, show, any] of cases) {
      expect(seasonalShow(at(...day)), day.join('-')).toBe(show);
      expect(anySeason(at(...day)), day.join('-')).toBe(any);
    }
  });

  it('counts the snow season by the year of its December', () => {
    expect(snowSeason(at(2026, 12, 1))).toBe('2026');
    expect(snowSeason(at(2027, 1, 2))).toBe('2026');
    expect(snowSeason(at(2027, 11, 30))).toBe('2026');
    expect(snowSeason(at(2027, 12, 1, 0, 0))).toBe('2027');
  });
});
