import { Columns3, List as ListIcon, MoreHorizontal, Printer, SlidersHorizontal } from 'lucide-react';
import { Suspense, useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { t } from '../i18n';
import {
  addDays,
  asArray,
  defaultSettings,
  describeFilter,
  isDeviceOnlyList,
  formatDateLong,
  groupDay,
  groupTasksByDay,
  groupTasksByList,
  listFoldersOf,
  countdownStrip,
  liveLists,
  openCountOf,
  savedFiltersOf,
  SETTINGS_ID,
  smartListDefaultDate,
  smartListHorizon,
  tasksDoneToday,
  todayFinished,
  todayStr,
  viewTitle,
  type FilterRules,
  type List,
  type SavedFilter,
  type Settings,
  type Task,
  type TaskSeq,
  type View,
  type ViewState,
} from '../model';
import type { QuickAddOptions } from '../entry';
import { DeviceOnlyMark, DrawerButton, FilterEditor, ListActivityButton, ListEditor, SharedMembersButton, pageLinks, uiStore, useNow, useUi, viewKey } from '../shell';
import { ReminderBanner, eventsByDay, useCalendar, visibleCalendarEvents } from '../reminders';
import { DayLine, JournalMatches, useJournalHits } from '../shell';
import { AwayBanner, CalendarDayEvents, DayLoadLine, DeadlinesSoon, WeekNote, useDeadlinesSoon } from '../shell';
import { useVesk } from '../store';
import { DragHandleContext, useDragHandles } from '../ui';
import { AddTaskField } from './AddTaskField';
import { BoardView } from './BoardView';
import { BulkBar } from './BulkBar';
import { CompletedList } from './CompletedList';
import { DayBoard } from './DayBoard';
import { GroupedLayout, type RowGroup } from './GroupedLayout';
import { filterMenu, listMenu, smartMenu, toggleBoard } from './headerMenus';
import { chooseLayout, dayBoardColumns, emptyTextBesideCountdowns, emptyTextKey, type Layout } from './layout';
import { toggleDayBoard, useListPrefs } from './listPrefs';
import { MenuButton, type MenuItem, IconButton } from '../ui';
import { SectionsLayout, type AddPlace } from './SectionsLayout';
import { PasteTasksDialog } from './PasteTasksDialog';
import { SeveralTasksDialog } from './SeveralTasksDialog';
import { TaskMenu } from './TaskMenu';
import { DragLayer } from './DragLayer';
import { acceptsOnListPage, dropOnListPage, listSlot, type ListDropPlace } from './listDrop';
import { useDeleteKey } from './useDeleteKey';
import { useViewTasks } from './useViewTasks';
import './taskList.css';

const FALLBACK_SETTINGS = defaultSettings();

/** The defaults a task typed into this view gets. */
export function addDefaults(view: View, now: number): QuickAddOptions {
  switch (view.kind) {
    case 'smart': {
      const day = smartListDefaultDate(view.id, now);
      return day ? { defaultDue: { date: day, time: null } } : {};
    }
    case 'list':
      return { defaultListId: view.id };
    case 'tag':
      return { defaultTag: view.name };
    default:
      return {};
  }
}

/** The groups a grouped layout draws, with the day each stands for. */
function rowGroups(layout: Layout, view: View, shown: TaskSeq, lists: readonly List[], state: ViewState, now: number, showDates: boolean): RowGroup[] {
  const today = todayStr(now);
  if (layout === 'byList') return groupTasksByList(shown, lists, listFoldersOf(state)).map((g) => ({ ...g, day: showDates ? null : today }));
  if (layout === 'byDay') return groupTasksByDay(shown, now).map((g) => ({ ...g, day: showDates ? null : groupDay(g.key, now) }));
  const tomorrow = view.kind === 'smart' && view.id === 'tomorrow' && !showDates ? addDays(today, 1) : null;
  return shown.length ? [{ key: 'all', label: '', tasks: shown, day: tomorrow }] : [];
}

/** The editor a header menu or chip opened: the list's, the filter's, or a new filter from a search. */
type Editor = { readonly kind: 'list' } | { readonly kind: 'filter'; readonly filter: SavedFilter | null; readonly rules?: Partial<FilterRules> } | null;

function canEditList(list: List | null, roles: ReadonlyMap<string, string>): boolean {
  if (!list) return true;
  return !list.shareId || roles.get(list.shareId) !== 'viewer';
}

function donePictureOn(settingsMap: ReadonlyMap<string, Settings>): boolean {
  return (settingsMap.get(SETTINGS_ID) ?? FALLBACK_SETTINGS).donePicture;
}

/**
 * How many tasks the done picture counts: those done today, once nothing is left for the day (no
 * open task, event, habit or close deadline); 0 when the picture is not shown.
 */
function useDoneToday(on: boolean, tasks: ReadonlyMap<string, Task>, now: number, openShown: number, habitsLeft: number, deadlinesSoon: number): number {
  const today = todayStr(now);
  const visible = useCalendar(visibleCalendarEvents);
  const events = useMemo(() => (on ? (eventsByDay(visible, today, today).get(today)?.length ?? 0) : 0), [on, visible, today]);
  const finished = on && todayFinished({ tasks: openShown, events, habits: habitsLeft, deadlinesSoon });
  return useMemo(() => (finished ? tasksDoneToday(tasks.values(), now).length : 0), [finished, tasks, now]);
}

/** The task list page: a view's header and menus, its add field, and its tasks in the view's layout. */
export function TaskListView() {
  const view = useUi((s) => s.view);
  const tasks = useVesk((s) => s.tasks);
  const listMap = useVesk((s) => s.lists);
  const settingsMap = useVesk((s) => s.settings);
  const countdowns = useVesk((s) => s.countdowns);
  // A first screen loaded ahead of the data shows its view's tasks until the data is in.
  const hydrated = useVesk((s) => s.hydrated || s.firstScreen?.view === viewKey(view));
  // The first screen holds the view's first tasks only: their number is not the view's count.
  const allIn = useVesk((s) => s.hydrated);
  const roles = useVesk((s) => s.shareRoles);
  const dayBoards = useListPrefs((p) => p.dayBoards);
  const now = useNow();
  const [addPlace, setAddPlace] = useState<AddPlace>(null);
  const [severalOpen, setSeveralOpen] = useState(false);
  const [pasteOpen, setPasteOpen] = useState(false);
  const [editor, setEditor] = useState<Editor>(null);
  const [mineOnly, setMineOnly] = useState<{ view: View; on: boolean }>({ view, on: false });
  const me = useVesk((s) => s.currentUserId);
  const comments = useVesk((s) => s.comments);
  useDeleteKey();

  const state: ViewState = useMemo(() => ({ tasks, lists: listMap, settings: settingsMap }), [tasks, listMap, settingsMap]);
  const settings: Settings = settingsMap.get(SETTINGS_ID) ?? FALLBACK_SETTINGS;
  const list = view.kind === 'list' ? (listMap.get(view.id) ?? null) : null;
  const liveList = list && !list.deleted ? list : null;
  const canEdit = canEditList(liveList, roles);
  const shared = !!liveList?.shareId;
  // The chip belongs to the view it was set in.
  const assignedToMe = mineOnly.on && mineOnly.view === view && shared && me !== null;
  const { tasks: forView, partial } = useViewTasks(state, view, now, liveList?.showDone === true);
  const shown = useMemo<TaskSeq>(() => (assignedToMe ? asArray(forView).filter((task) => task.assigneeId === me) : forView), [assignedToMe, forView, me]);
  const sharedListId = shared ? liveList!.id : null;
  useEffect(() => {
    if (sharedListId) uiStore.getState().markListSeen(sharedListId);
  }, [sharedListId, tasks, comments]);
  const openCount = openCountOf(shown);
  // The page is not called empty while a strip, a card or journal matches show.
  const journalHits = useJournalHits(view.kind === 'search' ? view.query : '');
  const isToday = view.kind === 'smart' && view.id === 'today';
  const soonCount = useDeadlinesSoon(shown, isToday || (view.kind === 'smart' && view.id === 'next3')).length;
  const soonShown = soonCount > 0;
  const { TodayHabits, TodayResolutions, useHabitsLeftToday, ImportCard, TodayCountdowns, BucketBanner, BucketBack, DonePicture } = pageLinks();
  const habitsLeft = useHabitsLeftToday();
  const doneCount = useDoneToday(isToday && allIn && donePictureOn(settingsMap), tasks, now, openCount, habitsLeft, soonCount);
  const othersShow = journalHits > 0 || soonShown || (isToday && habitsLeft > 0) || doneCount > 0;
  const title = viewTitle(view, listMap, savedFiltersOf(state));
  const layout = chooseLayout({
    view,
    list: liveList,
    hydrated,
    dayBoards,
    addingSection: addPlace?.listId === liveList?.id,
    todayGroupBy: settings.todayGroupBy,
  });
  const today = todayStr(now);
  // The countdown strip of the day views: tomorrow's one day, or the horizon of the others.
  const stripHorizon = view.kind === 'smart' ? smartListHorizon(view.id) : null;
  const strip = view.kind === 'smart' && view.id === 'tomorrow' ? { horizon: 1, day: addDays(today, 1) } : stripHorizon !== null ? { horizon: stripHorizon } : null;
  const pillsShow = strip !== null && countdownStrip(countdowns.values(), strip, now).length > 0;
  const lists = useMemo(() => liveLists(listMap), [listMap]);
  const showDates = settings.dayViewsShowDates;
  const groups = useMemo(() => rowGroups(layout, view, shown, lists, state, now, showDates), [layout, view, shown, lists, state, now, showDates]);
  const mixed = view.kind !== 'list';
  const addSection = () => liveList && setAddPlace({ listId: liveList.id, at: 'end' });

  const menus: MenuItem[] | null =
    view.kind === 'smart' || view.kind === 'search'
      ? smartMenu(view, settings, shown.length > 0)
      : liveList
        ? listMenu({
            list: liveList,
            settings,
            canEdit,
            owner: !liveList.shareId || roles.get(liveList.shareId) === 'owner',
            rowsShown: shown.length > 0,
            addSection,
            addSeveral: () => setSeveralOpen(true),
            pasteTasks: () => setPasteOpen(true),
            editList: () => setEditor({ kind: 'list' }),
          })
        : null;
  const menuLabel = view.kind === 'smart' && view.id === 'today' ? t('taskList.todayOptions') : liveList ? t('taskList.listOptions') : t('taskList.viewOptions');
  const dayView = view.kind === 'smart' && (view.id === 'next3' || view.id === 'upcoming') ? view.id : null;
  const filter = view.kind === 'filter' ? savedFiltersOf(state).find((f) => f.id === view.id) : undefined;
  const scroll = useRef<HTMLDivElement>(null);
  const place = useRef<ListDropPlace>({ view, shownIds: [], root: null, sideBySide: false, dayBoard: false });
  place.current = { view, shownIds: [], root: scroll.current, sideBySide: layout === 'board' || layout === 'dayBoard', dayBoard: layout === 'dayBoard' };
  // Only a drop reads the shown ids: an edit on a view of thousands does not list them each time.
  let ids: string[] | null = null;
  Object.defineProperty(place.current, 'shownIds', { get: () => (ids ??= asArray(shown).map((task) => task.id)), enumerable: true });
  const dragHandle = useDragHandles({ accepts: acceptsOnListPage, onDrop: (id, target) => dropOnListPage(id, target, { ...place.current, root: scroll.current }) });
  const slotAt = useCallback((id: string, x: number, y: number) => listSlot(id, x, y, { ...place.current, root: scroll.current }), []);
  const addHere = layout !== 'completed' && view.kind !== 'search' && canEdit && !(view.kind === 'list' && !liveList);

  return (
    <main className="page page--list" data-page="list">
      <div className="task-list">
        <header className="task-list__header">
          <DrawerButton />
          <h1 className="task-list__title">
            {liveList?.bucket ? (
              <BucketBack />
            ) : (
              <>
                {(liveList ?? filter) && <span className="dot dot--title" style={{ background: (liveList ?? filter)!.color }} aria-hidden />}
                {title}
              </>
            )}
          </h1>
          {liveList && isDeviceOnlyList(liveList) && <DeviceOnlyMark className="task-list__mark" />}
          {liveList && shared && <SharedMembersButton list={liveList} readOnly={!canEdit} />}
          {allIn && !partial && openCount > 0 && <span className="task-list__count">{t('taskList.count', { count: openCount })}</span>}
          {shared && me !== null && (
            <button type="button" className={assignedToMe ? 'chip chip--on' : 'chip'} aria-pressed={assignedToMe} onClick={() => setMineOnly({ view, on: !assignedToMe })}>
              {t('taskList.assignedToMe')}
            </button>
          )}
          {liveList && shared && <ListActivityButton list={liveList} />}
          {view.kind === 'smart' && view.id === 'today' && <span className="task-list__date">{formatDateLong(today, now)}</span>}
          {view.kind === 'smart' && view.id === 'today' && settings.printToday && (
            <button type="button" className="chip" onClick={() => void pageLinks().printToday()}>
              <Printer size={14} aria-hidden /> {t('printDay.printToday')}
            </button>
          )}
          {filter && <span className="task-list__rules">{describeFilter(filter.rules, listMap)}</span>}
          {view.kind === 'search' && view.query.trim() && (
            <button type="button" className="chip" title={t('taskList.saveAsFilterTitle')} onClick={() => setEditor({ kind: 'filter', filter: null, rules: { query: view.query } })}>
              {t('taskList.saveAsFilter')}
            </button>
          )}
          <span className="task-list__spacer" />
          {dayView && (
            <IconButton
              label={t(dayBoards.includes(dayView) ? 'taskList.showAsList' : 'taskList.showAsBoard')}
              icon={dayBoards.includes(dayView) ? ListIcon : Columns3}
              iconSize={18}
              aria-pressed={dayBoards.includes(dayView)}
              onClick={() => toggleDayBoard(dayView)}
            />
          )}
          {liveList && canEdit && (
            <IconButton
              label={t(liveList.view === 'board' ? 'taskList.showAsList' : 'taskList.showAsBoard')}
              icon={liveList.view === 'board' ? ListIcon : Columns3}
              iconSize={18}
              aria-pressed={liveList.view === 'board'}
              onClick={() => toggleBoard(liveList)}
            />
          )}
          {menus && (
            <MenuButton label={menuLabel} items={menus}>
              {liveList ? <MoreHorizontal size={18} aria-hidden /> : <SlidersHorizontal size={18} aria-hidden />}
            </MenuButton>
          )}
          {filter && (
            <MenuButton label={t('taskList.filterOptions')} items={filterMenu(view, settings, () => setEditor({ kind: 'filter', filter }))}>
              <SlidersHorizontal size={18} aria-hidden />
            </MenuButton>
          )}
        </header>
        <DragHandleContext.Provider value={canEdit ? dragHandle : null}>
          <div
            className="task-list__scroll"
            data-drop-target="area"
            ref={scroll}
            onPointerDown={(e) => {
              // Section heads carry the handle of their section's drag.
              const handle = e.target instanceof Element ? e.target.closest<HTMLElement>('[data-drag-handle]') : null;
              if (handle && canEdit) dragHandle(handle.dataset.dragHandle!, handle.textContent ?? '').onPointerDown(e);
            }}
          >
            {layout !== 'completed' && <AwayBanner />}
            {layout !== 'completed' && <ReminderBanner />}
            {liveList?.bucket && <BucketBanner list={liveList} />}
            {addHere && <AddTaskField main label={t('taskList.addLabel', { view: title })} defaults={addDefaults(view, now)} />}
            {view.kind === 'smart' && view.id === 'today' && <WeekNote />}
            {view.kind === 'smart' && view.id === 'today' && <DayLoadLine />}
            {view.kind === 'smart' && view.id === 'today' && <CalendarDayEvents day={today} label={t('calendar.eventsToday')} />}
            {strip && <TodayCountdowns {...strip} />}
            {view.kind === 'smart' && (view.id === 'today' || view.id === 'next3') && <DeadlinesSoon shown={shown} />}
            {view.kind === 'smart' && view.id === 'today' && <TodayResolutions />}
            {view.kind === 'smart' && view.id === 'today' && (
              <Suspense fallback={null}>
                <ImportCard />
              </Suspense>
            )}
            {layout === 'completed' ? (
              <CompletedList state={state} now={now} />
            ) : layout === 'loading' ? (
              <p className="task-list__empty" aria-busy="true">
                {t('taskList.loading')}
              </p>
            ) : layout === 'dayBoard' ? (
              <DayBoard columns={dayBoardColumns(groupTasksByDay(shown, now), today, smartListHorizon(dayView ?? 'upcoming') ?? 7)} view={view} now={now} />
            ) : layout === 'board' && liveList ? (
              <BoardView list={liveList} tasks={asArray(shown)} canEdit={canEdit} now={now} addPlace={addPlace} setAddPlace={setAddPlace} />
            ) : layout === 'sections' && liveList ? (
              <SectionsLayout list={liveList} tasks={asArray(shown)} canEdit={canEdit} now={now} addPlace={addPlace} setAddPlace={setAddPlace} />
            ) : shown.length === 0 ? (
              !othersShow && (!pillsShow || emptyTextBesideCountdowns(view)) && <p className="task-list__empty">{t(emptyTextKey(view))}</p>
            ) : (
              <GroupedLayout
                groups={groups}
                foldable={layout === 'byList'}
                overdueLine={layout === 'byList' ? (groupTasksByDay(shown, now).find((g) => g.key === '00-overdue')?.tasks.length ?? 0) : null}
                resetKey={JSON.stringify(view)}
                title={title}
                showList={mixed}
                keepsDone={liveList?.showDone === true}
                now={now}
              />
            )}
            {view.kind === 'smart' && view.id === 'today' && <TodayHabits />}
            {doneCount > 0 && (
              <Suspense fallback={null}>
                <DonePicture doneCount={doneCount} />
              </Suspense>
            )}
            {view.kind === 'smart' && view.id === 'today' && <DayLine />}
            {view.kind === 'search' && <JournalMatches query={view.query} />}
          </div>
        </DragHandleContext.Provider>
      </div>
      <DragLayer slotAt={slotAt} />
      <TaskMenu />
      <BulkBar />
      {liveList && severalOpen && <SeveralTasksDialog list={liveList} onClose={() => setSeveralOpen(false)} />}
      {liveList && pasteOpen && <PasteTasksDialog list={liveList} onClose={() => setPasteOpen(false)} />}
      {liveList && <ListEditor open={editor?.kind === 'list'} list={liveList} onClose={() => setEditor(null)} />}
      <FilterEditor
        open={editor?.kind === 'filter'}
        filter={editor?.kind === 'filter' ? editor.filter : null}
        {...(editor?.kind === 'filter' && editor.rules ? { initialRules: editor.rules } : {})}
        onClose={() => setEditor(null)}
      />
    </main>
  );
}
