import type { ComponentType } from 'react';
import type { PageId } from './views';

export type PageModule = { readonly default: ComponentType };

/**
 * The pages the frame shows, handed to it from above: the frame sits below the feature pages and
 * does not import them.
 */
export interface PageTable {
  /** The component of a page, loaded on first use; null when the page has none yet. */
  page(id: PageId): ComponentType | null;
  /** Whether the page is built; the rail offers only those, never an empty pane. */
  has(id: PageId): boolean;
  /** The detail column's content. */
  readonly Detail: ComponentType<{ readonly taskId: string | null }>;
  /** Warms the pages' code once the store is ready. */
  prefetch(): void;
}

/** The pages the shell draws itself, each loaded on first use. */
export const SHELL_PAGES: Readonly<Partial<Record<PageId, () => Promise<PageModule>>>> = {
  journal: () => import('./JournalView'),
  lists: () => import('./OverviewView').then((m) => ({ default: m.ListsOverview })),
  filters: () => import('./OverviewView').then((m) => ({ default: m.FiltersOverview })),
  tags: () => import('./OverviewView').then((m) => ({ default: m.TagsOverview })),
};
