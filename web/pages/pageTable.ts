// The table of the main window's pages: which subsystem draws each, loaded on first use, and the
// order they are warmed in. It sits above the feature pages so that the frame below them need not
// know them; the frame is handed this table.
import { lazy, type ComponentType, type LazyExoticComponent } from 'react';
import { BucketBack, BucketBanner, CarryOverList, TodayCountdowns, TodayGoals, monthlyPaceNote } from '../goals';
import { habitsLeftOn as habitsLeftToDo } from '../model';
import { SHELL_PAGES, setPageLinks, withChunkReload, type PageId, type PageModule, type PageTable } from '../shell';
import { store } from '../store';
import { bucketPostcard, exportList, exportTasksCsv, printToday } from './exportLinks';
import { loadReview, reviewNotices, useRailMarks } from './reviewLinks';

/** The habits left on a day; the daily summary asks before any page loads. */
export function habitsLeftOn(date: string): Promise<number> {
  const { habits, habitLogs } = store.getState();
  return Promise.resolve(habitsLeftToDo(habits.values(), habitLogs.values(), date).length);
}

/** The monthly pace note of the resolutions. */
export function paceNote(now: number): Promise<{ title: string; body: string } | null> {
  const { goals, tasks } = store.getState();
  return Promise.resolve(monthlyPaceNote(goals, tasks, now));
}

/** The app icons, done pictures and seasonal effects, loaded when first shown. */
// One loader, so the celebrations' readers are linked whichever of their pieces loads first.
import { loadCelebrate } from './celebrateLinks';
export { loadCelebrate };

/** The import's pieces, loaded with the import code when first shown or used. */
const loadImport = () => import('../import');

// The pace engine is in the main module from the start (milestone credit is settled on every task
// write), so what Today shows of it needs no loading.
setPageLinks({
  habitsLeftOn,
  paceNote,
  TodayResolutions: TodayGoals,
  TodayCountdowns,
  BucketBanner,
  BucketBack,
  CarryOverList,
  ImportCard: lazy(withChunkReload(() => loadImport().then((m) => ({ default: m.ImportCard })))),
  ImportTiles: lazy(withChunkReload(() => loadImport().then((m) => ({ default: m.ImportTiles })))),
  pastedTasks: (text, listId) => loadImport().then((m) => m.pastedTasks(text, listId)),
  BackupRows: lazy(withChunkReload(() => loadImport().then((m) => ({ default: m.BackupRows })))),
  ReviewSettings: lazy(withChunkReload(() => loadReview().then((m) => ({ default: m.ReviewSettingsPage })))),
  reviewNotices,
  useRailMarks,
  exportList,
  exportTasksCsv,
  printToday,
  bucketPostcard,
  NotesText: lazy(withChunkReload(() => import('../tasks').then((m) => ({ default: m.NotesText })))),
  AppIconPicker: lazy(withChunkReload(() => loadCelebrate().then((m) => ({ default: m.AppIconPicker })))),
  DonePicture: lazy(withChunkReload(() => loadCelebrate().then((m) => ({ default: m.DonePicture })))),
});

/** The task pages, with what they show and start of the habits pages linked in first. */
function loadTasks() {
  return Promise.all([import('../tasks'), import('../habits')]).then(([tasks, habits]) => {
    setPageLinks({
      playCompletionSound: habits.playCompletionSound,
      focusOn: habits.focusOnTask,
      TodayHabits: habits.TodayStrip,
      useHabitsLeftToday: habits.useHabitsLeftToday,
    });
    return tasks;
  });
}

/**
 * The pages, each loaded on first use. A page enters this table with the subsystem that builds it;
 * until then the frame shows an empty main area for it.
 */
export const PAGE_MODULES: Readonly<Partial<Record<PageId, () => Promise<PageModule>>>> = {
  list: () => loadTasks().then((m) => ({ default: m.TaskListView })),
  matrix: () => loadTasks().then((m) => ({ default: m.MatrixView })),
  bin: () => loadTasks().then((m) => ({ default: m.BinView })),
  schedule: () => loadTasks().then((m) => ({ default: m.ScheduleView })),
  habits: () => import('../habits').then((m) => ({ default: m.HabitsView })),
  pomodoro: () => import('../habits').then((m) => ({ default: m.FocusView })),
  countdown: () => import('../goals').then((m) => ({ default: m.CountdownView })),
  bucket: () => import('../goals').then((m) => ({ default: m.BucketView })),
  goals: () => import('../goals').then((m) => ({ default: m.GoalsView })),
  review: () => loadReview().then((m) => ({ default: m.ReviewView })),
  stats: () => loadReview().then((m) => ({ default: m.StatsView })),
  summary: () => loadReview().then((m) => ({ default: m.SummaryView })),
  year: () => loadReview().then((m) => ({ default: m.YearReviewView })),
  ...SHELL_PAGES,
};

/** Loaded one after another once the store is ready, in this order. */
export const PREFETCH_ORDER: readonly PageId[] = ['schedule', 'pomodoro', 'habits', 'countdown', 'summary', 'matrix', 'stats', 'review', 'goals', 'bucket', 'year', 'bin', 'journal'];

const lazyPages = new Map<PageId, LazyExoticComponent<ComponentType>>();

/** The lazily loaded component of a page, or null when the page has none yet. */
export function lazyPage(page: PageId): LazyExoticComponent<ComponentType> | null {
  const load = PAGE_MODULES[page];
  if (!load) return null;
  let component = lazyPages.get(page);
  if (!component) {
    component = lazy(withChunkReload(load));
    lazyPages.set(page, component);
  }
  return component;
}

function whenIdle(): Promise<void> {
  return new Promise((resolve) => {
    if (typeof window.requestIdleCallback === 'function') window.requestIdleCallback(() => resolve(), { timeout: 5000 });
    else setTimeout(resolve, 2000);
  });
}

/** Warms the page modules in order when the browser is idle; failures are left for first use. */
export async function prefetchPages(loaders: readonly (() => Promise<unknown>)[], idle: () => Promise<void> = whenIdle): Promise<void> {
  await idle();
  for (const load of loaders) {
    try {
      await load();
    } catch {
      // The page tries again, with the reload rule, when it is opened.
    }
  }
}

/** The loaders of `PREFETCH_ORDER` that exist, followed by any extra ones (the settings dialog). */
export function prefetchLoaders(extra: readonly (() => Promise<unknown>)[] = []): (() => Promise<unknown>)[] {
  const pages = PREFETCH_ORDER.flatMap((page) => {
    const load = PAGE_MODULES[page];
    return load ? [load] : [];
  });
  return [...pages, ...extra];
}

/** The detail column's content, loaded with the task subsystem. */
export const LazyTaskDetail = lazy(withChunkReload(() => loadTasks().then((m) => ({ default: m.TaskDetail }))));

/** Starts loading the code of a page, as the window opens on it; a failure is left for first use. */
export function warmPage(page: PageId): void {
  void PAGE_MODULES[page]?.().catch(() => undefined);
}

/** What the main window's frame is handed. */
export const PAGE_TABLE: PageTable = {
  page: lazyPage,
  has: (page) => PAGE_MODULES[page] !== undefined,
  Detail: LazyTaskDetail,
  prefetch: () => void prefetchPages(prefetchLoaders()),
};
