import { Suspense, useEffect } from 'react';
import { t } from '../i18n';
import { calendarStore, selectEvent, useCalendar } from '../reminders';
import { whenHydrated } from '../store';
import { DragGhost } from '../ui';
import { AppCover } from './AppCover';
import { AppRail } from './AppRail';
import { ConfirmDialog } from './ConfirmDialog';
import { EventDetail } from './EventRow';
import { DetailResizer } from './Resizers';
import { ListActivityDialog } from './share/ListActivityDialog';
import { ShareDialog } from './share/ShareDialog';
import { Sidebar } from './Sidebar';
import { TYPING_BURST_MS, globalKeyAction, isTypingTarget, type KeyAction } from './globalKeys';
import { LockedListPanel, useClosedList } from './LockedListPanel';
import type { PageTable } from './pageTable';
import { ToastHost } from './ToastHost';
import { uiStore, useUi } from './uiStore';
import type { PageId } from './views';

/** The frame's style classes. */
export function frameClass(detailShown: boolean, selected: boolean, detailFloats: boolean): string {
  return ['app', 'app--rail', detailShown && 'app--detail', selected && 'app--selected', detailFloats && 'app--float-detail'].filter(Boolean).join(' ');
}

/** The detail column stays for the list and matrix pages, elsewhere only while something is selected. */
export function detailShown(page: PageId, selected: boolean): boolean {
  if (page === 'year') return false;
  return page === 'list' || page === 'matrix' || selected;
}

function focusSearch(): void {
  document.getElementById('search-input')?.focus();
}

const RUN: Readonly<Record<KeyAction, () => void>> = {
  clearSelected: () => uiStore.getState().clearSelected(),
  closeSettings: () => uiStore.getState().setSettingsOpen(false),
  closeDetail: () => {
    uiStore.getState().selectTask(null);
    selectEvent(null);
  },
  closeSidebar: () => uiStore.getState().setSidebarOpen(false),
  focusSearch,
  selectAll: () => uiStore.getState().selectAll(),
  focusQuickAdd: () => uiStore.getState().focusQuickAdd(),
};

// When a key last went into a text field: keys that follow it closely are the rest of the typing.
let lastTypedAt = Number.NEGATIVE_INFINITY;

function onKeyDown(event: KeyboardEvent): void {
  const ui = uiStore.getState();
  const typing = isTypingTarget(document.activeElement);
  const typedLately = event.timeStamp - lastTypedAt < TYPING_BURST_MS;
  if (typing && event.key.length === 1) lastTypedAt = event.timeStamp;
  const otherDialogOpen = [...document.querySelectorAll('dialog[open]')].some((d) => !d.classList.contains('dialog--settings'));
  const action = globalKeyAction(
    { key: event.key, ctrlKey: event.ctrlKey, metaKey: event.metaKey, altKey: event.altKey, shiftKey: event.shiftKey, typing, typedLately },
    {
      otherDialogOpen,
      settingsOpen: ui.settingsOpen,
      selectedCount: ui.selectedIds.length,
      selectedTaskId: ui.selectedTaskId,
      eventSelected: calendarStore.getState().selectedEvent !== null,
      sidebarOpen: ui.sidebarOpen,
      page: ui.page,
      selectableCount: ui.selectable.length,
    },
  );
  if (action === null) return;
  event.preventDefault();
  RUN[action]();
}

function PageArea({ page, pages }: { readonly page: PageId; readonly pages: PageTable }) {
  const Page = pages.page(page);
  const closedList = useClosedList();
  const busy = <main className="page page--busy" aria-busy="true" />;
  if (page === 'list' && closedList) {
    return (
      <main className="page page--locked" data-page="list">
        <LockedListPanel list={closedList} />
      </main>
    );
  }
  if (!Page) return <main className="page" data-page={page} />;
  return (
    <Suspense fallback={busy}>
      <Page />
    </Suspense>
  );
}

/** The application frame: rail, sidebar, page, detail column, then the dialogs and the toast. */
export function App({ pages }: { readonly pages: PageTable }) {
  const page = useUi((s) => s.page);
  const selectedTaskId = useUi((s) => s.selectedTaskId);
  // A selected calendar event takes the detail column in place of a task.
  const selectedEvent = useCalendar((s) => s.selectedEvent);
  const selected = selectedTaskId !== null || selectedEvent !== null;
  const detailFloats = useUi((s) => s.detailFloats);
  const showDetail = detailShown(page, selected);

  useEffect(() => {
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, []);
  useEffect(() => {
    let live = true;
    void whenHydrated().then(() => {
      if (live) pages.prefetch();
    });
    return () => {
      live = false;
    };
  }, [pages]);

  return (
    <div className={frameClass(showDetail, selected, detailFloats)}>
      <AppRail pages={pages} />
      <Sidebar pages={pages} />
      <PageArea page={page} pages={pages} />
      {showDetail && selected && <div className="detail__scrim" aria-hidden onClick={() => (selectedEvent !== null ? selectEvent(null) : uiStore.getState().selectTask(null))} />}
      {showDetail && (
        <aside className="detail">
          {!detailFloats && <DetailResizer />}
          <Suspense fallback={<div className="detail__empty" />}>
            {selectedEvent !== null && selectedTaskId === null ? <EventDetail eventKey={selectedEvent} /> : <pages.Detail taskId={selectedTaskId} />}
          </Suspense>
        </aside>
      )}
      <ShareDialog />
      <ListActivityDialog />
      <ConfirmDialog />
      <ToastHost />
      <DragGhost untitled={t('taskRow.untitled')} />
      <AppCover />
    </div>
  );
}
