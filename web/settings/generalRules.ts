// What the general page offers: the start-screen choices and the sample of the date settings.
import { START_SCREENS, START_SCREEN_LABEL, applyDisplayPreferences, formatDateShort, formatTime, startListFor, type List, type Settings } from '../model';
import { t } from '../i18n';

export interface Choice {
  readonly value: string;
  readonly label: string;
}

export interface StartScreenChoices {
  /** The drop-down's value: a start screen, or "list:" and the list's id. */
  readonly value: string;
  readonly screens: readonly Choice[];
  /** Lists that can open at start, by name. */
  readonly lists: readonly Choice[];
  /** The chosen start list can no longer open at start; it stays selectable until another choice. */
  readonly gone: boolean;
}

const LIST_PREFIX = 'list:';

export function startScreenChoices(settings: Pick<Settings, 'startScreen' | 'startListId'>, lists: readonly List[], compare: (a: string, b: string) => number): StartScreenChoices {
  const { startScreen, startListId } = settings;
  const value = startScreen === 'list' ? LIST_PREFIX + (startListId ?? '') : startScreen;
  // "lists" is no longer offered, but a device that chose it keeps seeing its choice.
  const screens: Choice[] = START_SCREENS.filter((s) => s !== 'list' && (s !== 'lists' || startScreen === 'lists')).map((s) => ({ value: s, label: t(START_SCREEN_LABEL[s]) }));
  const gone = startScreen === 'list' && startListFor(startListId, lists) === null;
  if (gone) screens.push({ value, label: t(START_SCREEN_LABEL.list) });
  const open = lists.filter((l) => startListFor(l.id, [l]) !== null).sort((a, b) => compare(a.name, b.name));
  return { value, screens, lists: open.map((l) => ({ value: LIST_PREFIX + l.id, label: l.name })), gone };
}

/** The settings a choice of the drop-down writes. */
export function startScreenPatch(value: string): Partial<Pick<Settings, 'startScreen' | 'startListId'>> {
  if (value.startsWith(LIST_PREFIX)) return { startScreen: 'list', startListId: value.slice(LIST_PREFIX.length) };
  return { startScreen: value as Settings['startScreen'] };
}

/**
 * 10 September 2027 at 17:00 as the date settings show it, seen from 1 January 2026 so the year
 * shows. The settings are put in force first, so the sample never lags behind a choice just made.
 */
export function dateSample(settings: Pick<Settings, 'dateOrder' | 'clock'>): string {
  applyDisplayPreferences({ dateOrder: settings.dateOrder, clock: settings.clock });
  return `${formatDateShort('2027-09-10', Date.UTC(2026, 0, 1, 12))} ${formatTime('17:00')}`;
}

/** The deadline-pace switch shows on until the user has chosen. */
export function deadlinePaceShown(settings: Pick<Settings, 'deadlinePace' | 'deadlinePaceChosen'>): boolean {
  return settings.deadlinePaceChosen === true ? settings.deadlinePace : true;
}
