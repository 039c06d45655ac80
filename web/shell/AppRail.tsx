import { memo } from 'react';
import { BookOpen, CalendarDays, ChartColumn, ClipboardCheck, FileText, Flame, Grid2x2, Hourglass, ListChecks, Mountain, PartyPopper, Settings, Target, Timer, type LucideIcon } from 'lucide-react';
import { t } from '../i18n';
import { SETTINGS_ID, yearReviewAvailable, yearReviewYear } from '../model';
import { useVesk } from '../store';
import { pageLinks } from './pageLinks';
import { uiStore, useUi } from './uiStore';
import { useNow } from './useNow';
import type { PageTable } from './pageTable';
import { TODAY_VIEW, type PageId, type View } from './views';

interface RailEntry {
  readonly page: PageId;
  readonly icon: LucideIcon;
  readonly label: () => string;
}

const ENTRIES: readonly RailEntry[] = [
  { page: 'list', icon: ListChecks, label: () => t('sections.allTasks') },
  { page: 'schedule', icon: CalendarDays, label: () => t('common.calendar') },
  { page: 'pomodoro', icon: Timer, label: () => t('common.focus') },
  { page: 'habits', icon: Flame, label: () => t('appRail.habits') },
  { page: 'goals', icon: Target, label: () => t('common.resolutions') },
  { page: 'bucket', icon: Mountain, label: () => t('common.bucketList') },
  { page: 'matrix', icon: Grid2x2, label: () => t('appRail.matrix') },
  { page: 'countdown', icon: Hourglass, label: () => t('appRail.countdown') },
  { page: 'stats', icon: ChartColumn, label: () => t('common.statistics') },
  { page: 'summary', icon: FileText, label: () => t('appRail.summary') },
  { page: 'review', icon: ClipboardCheck, label: () => t('appRail.review') },
];

const JOURNAL: RailEntry = { page: 'journal', icon: BookOpen, label: () => t('dayLine.title') };
// Offered around the turn of the year only.
const YEAR: RailEntry = { page: 'year', icon: PartyPopper, label: () => t('yearReview.title', { year: yearReviewYear(Date.now()) ?? '' }) };

/** The page whose rail button is current: a bucket item's list belongs to the bucket list. */
export function currentRailPage(page: PageId, view: View, isBucketList: (listId: string) => boolean): PageId {
  if (page === 'list' && view.kind === 'list' && isBucketList(view.id)) return 'bucket';
  return page;
}

function go(page: PageId): void {
  const ui = uiStore.getState();
  if (page === 'list') ui.setView(ui.view.kind === 'search' ? TODAY_VIEW : ui.view);
  else ui.setPage(page);
}

type BuiltPages = Pick<PageTable, 'has'>;

/** The rail's entries for the pages that are built, and the one that is current. */
function useRailEntries(pages: BuiltPages): { readonly entries: readonly RailEntry[]; readonly current: PageId } {
  const page = useUi((s) => s.page);
  const view = useUi((s) => s.view);
  const journalOn = useVesk((s) => s.settings.get(SETTINGS_ID)?.journal === true);
  const lists = useVesk((s) => s.lists);
  const current = currentRailPage(page, view, (id) => lists.get(id)?.bucket === true);
  const yearOn = yearReviewAvailable(useNow());
  const entries = [...ENTRIES, ...(yearOn ? [YEAR] : []), ...(journalOn ? [JOURNAL] : [])].filter((entry) => pages.has(entry.page));
  return { entries, current };
}

/** The column of page buttons on the far left. */
export function AppRail({ pages }: { readonly pages: BuiltPages }) {
  const { entries, current } = useRailEntries(pages);
  const { reviewDue, yearNudge } = pageLinks().useRailMarks();

  return (
    <nav className="rail" aria-label={t('appRail.sections')}>
      {entries.map(({ page: target, icon: Icon, label }) => {
        const badge = target === 'review' && reviewDue;
        const text = badge ? t('appRail.reviewDue') : label();
        const active = target === current;
        return (
          <button
            key={target}
            type="button"
            className={active ? 'rail__item rail__item--active' : 'rail__item'}
            aria-current={active ? 'page' : undefined}
            aria-label={text}
            title={text}
            data-page={target}
            onClick={() => go(target)}
          >
            <Icon size={20} aria-hidden />
            {target === 'review' && reviewDue && <span className="rail__dot" aria-hidden />}
            {target === 'year' && yearNudge && <span className="rail__dot rail__dot--gold" aria-hidden />}
          </button>
        );
      })}
      <button type="button" className="rail__item rail__item--foot" aria-label={t('common.settings')} title={t('common.settings')} onClick={() => uiStore.getState().setSettingsOpen(true)}>
        <Settings size={20} aria-hidden />
      </button>
    </nav>
  );
}

/**
 * The rail's pages as rows at the top of the drawer: a narrow window hides the rail, and without
 * these nothing would lead to its pages there.
 */
export const DrawerPages = memo(function DrawerPages({ pages }: { readonly pages: BuiltPages }) {
  const { entries, current } = useRailEntries(pages);
  return (
    <ul className="sidebar__rows sidebar__pages" aria-label={t('appRail.sections')}>
      {entries.map(({ page: target, icon: Icon, label }) => {
        const active = target === current;
        return (
          <li key={target} className={active ? 'nav-item nav-item--active' : 'nav-item'}>
            <button
              type="button"
              className="nav-item__button"
              aria-current={active ? 'page' : undefined}
              onClick={() => {
                go(target);
                uiStore.getState().setSidebarOpen(false);
              }}
            >
              <Icon size={16} className="nav-item__icon" aria-hidden />
              <span className="nav-item__label">{label()}</span>
            </button>
          </li>
        );
      })}
    </ul>
  );
});
