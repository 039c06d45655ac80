import { lazy, type ComponentType, type LazyExoticComponent } from 'react';
import { withChunkReload } from './chunkReload';
import type { PageId } from './views';

type PageModule = { readonly default: ComponentType };

/**
 * The pages other than the task list, each loaded on first use. A page enters this table with
 * the subsystem that builds it; until then the frame shows an empty main area for it.
 */
export const PAGE_MODULES: Readonly<Partial<Record<PageId, () => Promise<PageModule>>>> = {
  list: () => import('../tasks').then((m) => ({ default: m.TaskListView })),
  habits: () => import('../habits').then((m) => ({ default: m.HabitsView })),
  pomodoro: () => import('../habits').then((m) => ({ default: m.FocusView })),
};

/** Loaded one after another once the store is ready, in this order. */
export const PREFETCH_ORDER: readonly PageId[] = [
  'schedule',
  'pomodoro',
  'habits',
  'countdown',
  'summary',
  'matrix',
  'stats',
  'review',
  'goals',
  'bucket',
  'year',
  'bin',
  'journal',
];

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
