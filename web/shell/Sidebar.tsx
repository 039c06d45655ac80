import { CalendarCheck, CalendarDays, CalendarRange, CheckCheck, Inbox, Layers, Moon, Search, Sun, Trash2, X, type LucideIcon } from 'lucide-react';
import { memo, useCallback, useDeferredValue, useEffect, useMemo, useRef, useState } from 'react';
import { t } from '../i18n';
import {
  defaultSettings,
  liveLists,
  listFoldersOf,
  orderedTags,
  savedFiltersOf,
  SETTINGS_ID,
  sidebarCounts,
  liveTags,
  noCounts,
  type List,
  type SavedFilter,
  type Task,
  viewTitle,
  type ViewState,
} from '../model';
import { binnedTasks, useVesk } from '../store';
import { AccountBlock } from './AccountBlock';
import { ShareInvitesNote } from './share/ShareInvitesNote';
import { DrawerPages } from './AppRail';
import { FilterEditor } from './FilterEditor';
import { ListEditor } from './ListEditor';
import { NavItem } from './NavItem';
import type { PageTable } from './pageTable';
import { SidebarResizer } from './Resizers';
import { SidebarFilters, SidebarTags } from './SidebarFilters';
import { SidebarLists } from './SidebarLists';
import { activeSeasonalShow, playSeasonalShowAgain } from './seasonalShow';
import { uiStore, useUi } from './uiStore';
import { useNow } from './useNow';
import { TODAY_VIEW, type View } from './views';
import './sidebar.css';
import { IconButton, useSameItems, useSameRecord } from '../ui';

const FALLBACK_SETTINGS = defaultSettings();

type CountKey = 'inbox' | 'today' | 'tomorrow' | 'next3' | 'upcoming' | 'all' | 'someday';

/** The smart rows, each with its view made once: a row given the same one is not drawn again. */
const SMART_ROWS: readonly { id: CountKey | 'completed'; icon: LucideIcon; view: View }[] = (
  [
    { id: 'inbox', icon: Inbox },
    { id: 'today', icon: Sun },
    { id: 'tomorrow', icon: CalendarCheck },
    { id: 'next3', icon: CalendarRange },
    { id: 'upcoming', icon: CalendarDays },
    { id: 'all', icon: Layers },
    { id: 'someday', icon: Moon },
    { id: 'completed', icon: CheckCheck },
  ] as const
).map((row) => ({ ...row, view: { kind: 'smart', id: row.id } }));

/** The view the bin's row stands on (it opens a page of its own). */
const BIN_ROW_VIEW: View = { kind: 'smart', id: 'all' };

const NO_FILTERS: readonly never[] = [];

/** The lists and settings alone: what the sidebar's folders and saved filters are read from. */
const NO_TASKS: ReadonlyMap<string, Task> = new Map();

/** While only the first screen is in, no count is known: none is shown. */
const COUNTS_NOT_KNOWN = noCounts();

/** The search field: a typed text shows the search view; clearing it goes back to where it started. */
const SearchField = memo(function SearchField() {
  const view = useUi((s) => s.view);
  const [query, setQuery] = useState('');
  const before = useRef<View | null>(null);

  useEffect(() => {
    if (view.kind !== 'search' && query) {
      setQuery('');
      before.current = null;
    }
  }, [view]); // A view chosen elsewhere ends the search.

  const clear = () => {
    const back = before.current;
    before.current = null;
    setQuery('');
    uiStore.getState().setView(back && back.kind !== 'search' ? back : TODAY_VIEW);
  };
  const change = (text: string) => {
    if (!text.trim()) {
      if (before.current) clear();
      else setQuery(text);
      return;
    }
    if (before.current === null) before.current = uiStore.getState().view;
    setQuery(text);
    uiStore.getState().setView({ kind: 'search', query: text });
  };

  return (
    <div className="sidebar__search" role="search">
      <Search size={15} className="sidebar__search-icon" aria-hidden />
      <input
        id="search-input"
        className="sidebar__search-input"
        type="search"
        value={query}
        placeholder={t('common.search')}
        aria-label={t('common.search')}
        autoComplete="off"
        onChange={(e) => change(e.target.value)}
        onKeyDown={(e) => {
          if (e.key !== 'Escape') return;
          e.preventDefault();
          e.stopPropagation();
          if (query) clear();
          e.currentTarget.blur();
        }}
      />
      {query && <IconButton label={t('common.clearSearch')} icon={X} iconSize={14} className="sidebar__clear" onClick={clear} />}
    </div>
  );
});

function AppMark() {
  return (
    <svg className="sidebar__mark" viewBox="0 0 100 100" width="28" height="28" aria-hidden>
      <defs>
        <linearGradient id="sidebar-mark" x1="0" y1="0" x2="0" y2="1">
          {/* The colours of the app icon in use (set on the page's root); as styles, since an SVG
              attribute takes no custom properties. */}
          <stop offset="0" style={{ stopColor: 'var(--mark-top, #3b82f6)' }} />
          <stop offset="1" style={{ stopColor: 'var(--mark-bottom, #2563eb)' }} />
        </linearGradient>
      </defs>
      <rect width="100" height="100" rx="24" fill="url(#sidebar-mark)" />
      <path d="M28 48 l14 14 l30 -30" fill="none" style={{ stroke: 'var(--mark-fg, #fff)' }} strokeWidth="9" strokeLinecap="round" strokeLinejoin="round" />
      <path d="M28 76 h44" style={{ stroke: 'var(--mark-fg, #fff)' }} strokeWidth="7" strokeLinecap="round" opacity="0.8" />
    </svg>
  );
}

/** The app mark and name; while a seasonal show is in force, a button that plays it again. */
const Brand = memo(function Brand({ now }: { readonly now: number }) {
  // Drawn again when the effects are switched on or off; the show itself reads the switch.
  useUi((s) => s.seasonal);
  const show = activeSeasonalShow(new Date(now));
  const mark = (
    <>
      <AppMark />
      <span className="sidebar__name">Quorvane</span>
    </>
  );
  if (!show) return mark;
  const title = t(show === 'snow' ? 'appearance.snowAgain' : 'appearance.fireworksAgain');
  return (
    <button type="button" className="sidebar__replay" title={title} aria-label={title} onClick={playSeasonalShowAgain}>
      {mark}
    </button>
  );
});

type Editor = { readonly kind: 'list'; readonly list: List | null; readonly folderId?: string } | { readonly kind: 'filter'; readonly filter: SavedFilter | null } | null;

/** The frame's second column: search, smart views, lists in folders, saved filters, tags, account. */
export function Sidebar({ pages }: { readonly pages: Pick<PageTable, 'has'> }) {
  const tasks = useVesk((s) => s.tasks);
  const listMap = useVesk((s) => s.lists);
  const tagMap = useVesk((s) => s.tags);
  const settingsMap = useVesk((s) => s.settings);
  const roles = useVesk((s) => s.shareRoles);
  const open = useUi((s) => s.sidebarOpen);
  const page = useUi((s) => s.page);
  const now = useNow();
  const minute = Math.floor(now / 60_000);
  const [editor, setEditor] = useState<Editor>(null);

  const hydrated = useVesk((s) => s.hydrated);
  const state: ViewState = useMemo(() => ({ tasks, lists: listMap, settings: settingsMap }), [tasks, listMap, settingsMap]);
  // Counting every view takes a while with many tasks; it follows an edit without holding it up.
  // Whether the data is all in is deferred with the data, so a count of the first screen's few
  // tasks never shows as if it were the whole count.
  const toCount = useMemo(() => ({ state, hydrated }), [state, hydrated]);
  const counted = useDeferredValue(toCount);
  const counts = useMemo(() => (counted.hydrated ? sidebarCounts(counted.state, minute * 60_000) : COUNTS_NOT_KNOWN), [counted, minute]);
  const settings = settingsMap.get(SETTINGS_ID) ?? FALLBACK_SETTINGS;
  const lists = useMemo(() => liveLists(listMap), [listMap]);
  // A task's edit leaves the rows below alone unless it changed what they show: their inputs keep
  // their identity (folders and filters come from the settings, counts and tags are kept while equal).
  const layout: ViewState = useMemo(() => ({ tasks: NO_TASKS, lists: listMap, settings: settingsMap }), [listMap, settingsMap]);
  const folders = useMemo(() => listFoldersOf(layout), [layout]);
  const filters = useMemo(() => [...savedFiltersOf(layout)].sort((a, b) => a.sortOrder - b.sortOrder), [layout]);
  const tags = useSameItems(useMemo(() => orderedTags(liveTags(tagMap), tasks, settings.tagOrder), [tagMap, tasks, settings.tagOrder]));
  const byList = useSameRecord(counts.byList);
  const byFilter = useSameRecord(counts.byFilter);
  const byTag = useSameRecord(counts.byTag);
  const binCount = useMemo(() => (hydrated ? binnedTasks(tasks, minute * 60_000).length : 0), [hydrated, tasks, minute]);
  const openListEditor = useCallback((list: List | null, folderId?: string) => setEditor({ kind: 'list', list, ...(folderId ? { folderId } : {}) }), []);
  const openFilterEditor = useCallback((filter: SavedFilter | null) => setEditor({ kind: 'filter', filter }), []);
  const closeEditor = useCallback(() => setEditor(null), []);

  const close = () => uiStore.getState().setSidebarOpen(false);

  return (
    <>
      {open && <div className="sidebar__scrim" onClick={close} aria-hidden />}
      <aside className={open ? 'sidebar sidebar--open' : 'sidebar'} aria-label={t('sidebar.label')}>
        <div className="sidebar__top">
          <div className="sidebar__brand">
            <Brand now={now} />
            <IconButton label={t('sidebar.closeMenu')} icon={X} iconSize={18} className="sidebar__close" onClick={close} />
          </div>
          <SearchField />
        </div>
        <nav className="sidebar__scroll" aria-label={t('sidebar.views')}>
          <DrawerPages pages={pages} />
          <ul className="sidebar__rows sidebar__smart">
            {SMART_ROWS.map(({ id, icon, view }) => {
              if (id === 'someday' && counts.someday === 0) return null;
              return (
                <NavItem
                  key={id}
                  view={view}
                  label={viewTitle(view, listMap, NO_FILTERS)}
                  icon={icon}
                  {...(id === 'completed' ? {} : { count: counts[id] })}
                  badge={
                    id === 'today' && counts.todayOverdue > 0 ? (
                      <span className="nav-item__overdue" title={t('common.overdue')}>
                        {counts.todayOverdue}
                      </span>
                    ) : undefined
                  }
                />
              );
            })}
            {(binCount > 0 || page === 'bin') && <NavItem view={BIN_ROW_VIEW} page="bin" label={t('bin.title')} icon={Trash2} count={binCount} />}
          </ul>
          <ShareInvitesNote />
          <SidebarLists lists={lists} folders={folders} byList={byList} roles={roles} openListEditor={openListEditor} />
          <SidebarFilters filters={filters} byFilter={byFilter} lists={listMap} openFilterEditor={openFilterEditor} />
          <SidebarTags tags={tags} byTag={byTag} tagOrder={settings.tagOrder} />
        </nav>
        <AccountBlock />
        <SidebarResizer />
      </aside>
      <ListEditor
        open={editor?.kind === 'list'}
        list={editor?.kind === 'list' ? editor.list : null}
        {...(editor?.kind === 'list' && editor.folderId ? { folderId: editor.folderId } : {})}
        onClose={closeEditor}
      />
      <FilterEditor open={editor?.kind === 'filter'} filter={editor?.kind === 'filter' ? editor.filter : null} onClose={closeEditor} />
    </>
  );
}
