// The program's icons: the catalogue and the rules that make one available.
import { t } from '../i18n';
import { formatDayMonthLong, inSeason, seasonEnds, toDateStr, type Season } from '../model';
import type { User } from '../sync';
import { accountYears } from './achievementFacts';

export type AppIconEarned = { readonly years: number } | { readonly level: number } | { readonly resolutions: number };

export interface AppIcon {
  readonly id: string;
  /** The key of its name. */
  readonly nameKey: string;
  /** Top and bottom colour of the background. */
  readonly bg: readonly [string, string];
  /** The colour of the mark. */
  readonly fg: string;
  readonly texture?: 'metal' | 'crystal';
  readonly earned?: AppIconEarned;
  readonly seasonal?: Season;
}

export const DEFAULT_APP_ICON = 'cobalt';

const icon = (id: string, nameKey: string, bg: [string, string], fg: string, more: Partial<AppIcon> = {}): AppIcon => ({ id, nameKey, bg, fg, ...more });

export const APP_ICONS: readonly AppIcon[] = [
  icon('cobalt', 'colours.cobalt', ['#3b82f6', '#2563eb'], '#ffffff'),
  icon('founder', 'appIcons.founderGold', ['#2a2a33', '#0e0e12'], '#f2c14b', { texture: 'metal' }),
  icon('violet', 'colours.violet', ['#a78bfa', '#7c3aed'], '#ffffff'),
  icon('forest', 'colours.forest', ['#4ade80', '#15803d'], '#ffffff'),
  icon('rose', 'colours.rose', ['#fb7185', '#e11d48'], '#ffffff'),
  icon('crimson', 'colours.crimson', ['#c81e3a', '#7f0d1f'], '#ffffff'),
  icon('plum', 'colours.plum', ['#f472b6', '#9d174d'], '#ffffff'),
  icon('ember', 'colours.ember', ['#ff8a55', '#f26b2b'], '#ffffff'),
  icon('slate', 'colours.slate', ['#94a3b8', '#334155'], '#ffffff'),
  icon('midnight', 'colours.midnight', ['#2b2b34', '#111114'], '#ffffff'),
  icon('bronze', 'colours.bronze', ['#d4915a', '#8a4b1d'], '#fff4e6', { texture: 'metal' }),
  icon('silver', 'colours.silver', ['#d7dbe2', '#7d8794'], '#ffffff', { texture: 'metal' }),
  icon('platinum', 'colours.platinum', ['#eef0f4', '#a9adb8'], '#1c1c22', { texture: 'metal' }),
  icon('sapphire', 'colours.sapphire', ['#38bdf8', '#0c4a6e'], '#ffffff', { texture: 'crystal', earned: { years: 1 } }),
  icon('emerald', 'colours.emerald', ['#34d399', '#065f46'], '#ffffff', { texture: 'crystal', earned: { years: 3 } }),
  icon('ruby', 'colours.ruby', ['#fb7185', '#881337'], '#ffffff', { texture: 'crystal', earned: { level: 20 } }),
  icon('amethyst', 'colours.amethyst', ['#c084fc', '#4c1d95'], '#ffffff', { texture: 'crystal', earned: { level: 30 } }),
  icon('diamond', 'colours.diamond', ['#cffafe', '#67e8f9'], '#083344', { texture: 'crystal', earned: { level: 50 } }),
  icon('trophy', 'appIcons.trophy', ['#fcd34d', '#d97706'], '#ffffff', { texture: 'metal', earned: { resolutions: 1 } }),
  icon('christmas', 'appIcons.christmas', ['#1f7a4a', '#0b3d26'], '#ffffff', { seasonal: 'christmasIcon' }),
  icon('newYear', 'appIcons.newYear', ['#1b2550', '#07091a'], '#f2c14b', { seasonal: 'newYearIcon' }),
];

const BY_ID = new Map(APP_ICONS.map((i) => [i.id, i]));

/** The catalogue entry of an id; the default one for an id it does not know. */
export function appIcon(id: string): AppIcon {
  return BY_ID.get(id) ?? APP_ICONS[0]!;
}

export function appIconName(icon: AppIcon): string {
  return t(icon.nameKey);
}

type Account = Pick<User, 'createdAt'> | null;

/** Whether the account has earned the icon; a level or count that is not known counts as reached. */
export function hasEarnedAppIcon(icon: AppIcon, user: Account, now: number, level?: number, resolutions?: number): boolean {
  const earned = icon.earned;
  if (!earned) return true;
  if ('level' in earned) return level === undefined || level >= earned.level;
  if ('resolutions' in earned) return resolutions === undefined || resolutions >= earned.resolutions;
  return accountYears(user, now) >= earned.years;
}

/** How an earned icon is earned, or null for one that is not. */
export function earnedAppIconHint(icon: AppIcon): string | null {
  const earned = icon.earned;
  if (!earned) return null;
  if ('level' in earned) return t('appIcons.reachLevel', { level: earned.level });
  if ('resolutions' in earned) return t('appIcons.finishedResolution');
  return t('appIcons.yearsWithQuorvane', { count: earned.years });
}

/** Until when a seasonal icon is offered, or null for another icon. */
export function seasonalAppIconHint(icon: AppIcon, now: number = Date.now()): string | null {
  if (!icon.seasonal) return null;
  const date = formatDayMonthLong(toDateStr(seasonEnds(icon.seasonal, new Date(now))));
  return t(icon.id === 'newYear' ? 'appIcons.newYearUntil' : 'appIcons.christmasUntil', { date });
}

/** Whether the picker shows the icon: any but a seasonal one out of its season, unless it is the one in use. */
export function appIconOffered(icon: AppIcon, current: string, now: number = Date.now()): boolean {
  return !icon.seasonal || inSeason(icon.seasonal, new Date(now)) || icon.id === current;
}

/** Whether the icon may be used now. */
export function canUseAppIcon(id: string, user: Account, level: number | undefined, resolutions: number | undefined, current: string, now: number = Date.now()): boolean {
  const found = BY_ID.get(id);
  if (!found) return false;
  if (found.id === DEFAULT_APP_ICON) return true;
  if (found.seasonal) return inSeason(found.seasonal, new Date(now)) || found.id === current;
  return hasEarnedAppIcon(found, user, now, level, resolutions);
}

/**
 * The icon in use for a stored choice: the choice while it may be used, else the default. A seasonal
 * icon chosen in its season stays after the season, since the choice is its own current one.
 */
export function effectiveAppIcon(stored: string, user: Account, now: number = Date.now(), level?: number, resolutions?: number): string {
  return canUseAppIcon(stored, user, level, resolutions, stored, now) ? stored : DEFAULT_APP_ICON;
}

/** The address of an icon's picture of the given size. */
export function appIconUrl(id: string, size: 64 | 512 = 64): string {
  return `/app-icons/${id}-${size}.png`;
}

/** The window and dock picture: the rounded square on a transparent margin. */
export function appIconWindowUrl(id: string): string {
  return `/app-icons/${id}-dock-512.png`;
}
