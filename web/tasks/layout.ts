import { formatNumber, t } from '../i18n';
import { addDays, listSections, WEEKDAY_SHORT, weekdayOf, type DayGroup, type List, type TaskSeq, type View } from '../model';

export type Layout = 'completed' | 'loading' | 'dayBoard' | 'board' | 'sections' | 'byList' | 'byDay' | 'flat';

export interface LayoutInput {
  readonly view: View;
  readonly list: List | null;
  readonly hydrated: boolean;
  readonly dayBoards: readonly string[];
  readonly addingSection: boolean;
  readonly todayGroupBy: 'day' | 'list';
}

/** Which layout a view gets; the first rule that matches wins. */
export function chooseLayout({ view, list, hydrated, dayBoards, addingSection, todayGroupBy }: LayoutInput): Layout {
  if (view.kind === 'smart' && view.id === 'completed') return 'completed';
  if (!hydrated) return 'loading';
  if (view.kind === 'smart' && (view.id === 'next3' || view.id === 'upcoming') && dayBoards.includes(view.id)) return 'dayBoard';
  if (view.kind === 'list' && list?.view === 'board') return 'board';
  if (view.kind === 'list' && (listSections(list).length > 0 || addingSection)) return 'sections';
  if (view.kind === 'smart' && view.id === 'today' && todayGroupBy === 'list') return 'byList';
  if (view.kind === 'smart' && ['today', 'next3', 'upcoming', 'all'].includes(view.id)) return 'byDay';
  return 'flat';
}

const SMART_EMPTY: Readonly<Record<string, string>> = {
  tomorrow: 'taskList.nothingPlannedForTomorrow',
  next3: 'taskList.emptyNext3',
  upcoming: 'taskList.emptyUpcoming',
  inbox: 'taskList.emptyInbox',
  all: 'taskList.emptyAll',
  someday: 'later.empty',
  today: 'taskList.todayClear',
};

/**
 * Whether a day view's empty text still reads right beside its countdown pills: "nothing left for
 * today" does, while "nothing planned" or "nothing due" ahead would deny the pills of what is coming.
 */
export function emptyTextBesideCountdowns(view: View): boolean {
  return view.kind === 'smart' && view.id === 'today';
}

/** The key of the text an empty page shows. */
export function emptyTextKey(view: View): string {
  switch (view.kind) {
    case 'list':
      return 'taskList.emptyList';
    case 'tag':
      return 'taskList.emptyTag';
    case 'search':
      return 'taskList.emptySearch';
    case 'filter':
      return 'taskList.emptyFilter';
    case 'smart':
      return SMART_EMPTY[view.id] ?? 'taskList.emptyOther';
  }
}

export const PAGE_FIRST = 200;
export const GROUP_MIN = 10;
export const BOARD_COLUMN_FIRST = 100;
export const SHOW_MORE_STEP = 200;
/** Rows a page draws in the frame it first shows, about a screenful; the rest of its budget follows. */
export const FIRST_FRAME_ROWS = 30;

export interface Budget {
  readonly first?: number;
  /** A fixed first count per group (board columns). */
  readonly each?: number;
}

/**
 * How many rows to draw per group: a shared budget (200 at first), at least 10 per group, or a
 * fixed count per group; clicks on show-more add to a group's extra. Collapsed groups count as empty.
 */
export function drawnCounts(groups: readonly { readonly key: string; readonly size: number }[], extra: Readonly<Record<string, number>>, budget: Budget = {}): Record<string, number> {
  let left = budget.first ?? PAGE_FIRST;
  const out: Record<string, number> = {};
  for (const { key, size } of groups) {
    const base = Math.min(size, budget.each ?? Math.max(left, GROUP_MIN));
    left -= base;
    out[key] = Math.min(size, base + (extra[key] ?? 0));
  }
  return out;
}

/** The show-more button's text for a number of hidden rows. */
export function showMoreText(hidden: number, formatNumber: (n: number) => string): string {
  if (hidden > SHOW_MORE_STEP) return t('taskList.showMoreOf', { count: SHOW_MORE_STEP, total: formatNumber(hidden) });
  return t('taskList.showMore', { count: hidden });
}

/** "Just tasks", or the first two names and "+n" for the rest. */
export function showMenuWhat(names: readonly string[]): string {
  if (names.length === 0) return t('taskList.justTasks');
  const head = names.slice(0, 2).join(', ');
  return names.length > 2 ? `${head} +${names.length - 2}` : head;
}

export interface DayColumn {
  readonly key: string;
  readonly day: string | null;
  readonly label: string;
  readonly tasks: TaskSeq;
  readonly overdue: boolean;
  readonly today: boolean;
}

export function dayColumnLabel(day: string, today: string): string {
  if (day === today) return t('common.today');
  if (day === addDays(today, 1)) return t('common.tomorrow');
  return `${WEEKDAY_SHORT[weekdayOf(day)] ?? ''} ${formatNumber(Number(day.slice(8)))}`;
}

/** An overdue column when it has tasks, then one column per day of the horizon from today. */
export function dayBoardColumns(groups: readonly DayGroup[], today: string, horizon: number): DayColumn[] {
  const byKey = new Map(groups.map((g) => [g.key, g.tasks]));
  const out: DayColumn[] = [];
  const overdue = byKey.get('00-overdue');
  if (overdue?.length) out.push({ key: '00-overdue', day: null, label: t('dayBoard.overdue'), tasks: overdue, overdue: true, today: false });
  for (let i = 0; i < horizon; i++) {
    const day = addDays(today, i);
    const key = i === 0 ? '01-today' : i === 1 ? '02-tomorrow' : `1${i}-${day}`;
    out.push({ key, day, label: dayColumnLabel(day, today), tasks: byKey.get(key) ?? [], overdue: false, today: i === 0 });
  }
  return out;
}
