// The times of year the program decorates itself: snow in December, fireworks at New Year, and the
// seasonal icons and done pictures around them. A season is a span of month and day, both ends
// included; one whose start lies after its end runs over New Year.

export type Season = 'snow' | 'fireworks' | 'christmasIcon' | 'newYearIcon' | 'christmasScene' | 'newYearScene';

/** Each season as month × 100 + day of its first and last day. */
export const SEASONS: Readonly<Record<Season, readonly [from: number, to: number]>> = {
  snow: [1201, 1231],
  fireworks: [101, 103],
  christmasIcon: [1201, 103],
  newYearIcon: [1226, 103],
  christmasScene: [1220, 1226],
  newYearScene: [1231, 102],
};

export type SeasonalShow = 'snow' | 'fireworks';

const monthDayOf = (date: Date) => (date.getMonth() + 1) * 100 + date.getDate();

function covers(season: Season, md: number): boolean {
  const [from, to] = SEASONS[season];
  return from <= to ? md >= from && md <= to : md >= from || md <= to;
}

/** Whether the local day of `date` lies in the season. */
export function inSeason(season: Season, date: Date = new Date()): boolean {
  return covers(season, monthDayOf(date));
}

/** Noon of the season's last day: this year's, or next year's when this year's has passed. */
export function seasonEnds(season: Season, date: Date = new Date()): Date {
  const to = SEASONS[season][1];
  const month = Math.floor(to / 100) - 1;
  const day = to % 100;
  const end = new Date(date.getFullYear(), month, day, 12);
  if (monthDayOf(date) > to) end.setFullYear(date.getFullYear() + 1);
  return end;
}

/** Whether any season covers the day (the appearance page offers its switch only then). */
export function anySeason(date: Date = new Date()): boolean {
  const md = monthDayOf(date);
  return (Object.keys(SEASONS) as Season[]).some((season) => covers(season, md));
}

/** The animation the day calls for: snow before fireworks, none outside both. */
export function seasonalShow(date: Date = new Date()): SeasonalShow | null {
  if (inSeason('snow', date)) return 'snow';
  if (inSeason('fireworks', date)) return 'fireworks';
  return null;
}

/** The year of the current or last December, as text: the snow note is shown once per such season. */
export function snowSeason(date: Date = new Date()): string {
  return String(date.getMonth() === 11 ? date.getFullYear() : date.getFullYear() - 1);
}
