import { SMART_VIEW_IDS, type SmartViewId, type View, type ViewKind } from '../model';

export { SMART_VIEW_IDS };
export type { SmartViewId, View, ViewKind };

/** Every page of the main window; "list" shows a `View`, the others are pages of their own. */
export const PAGE_IDS = [
  'list',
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
  'lists',
  'filters',
  'tags',
] as const;
export type PageId = (typeof PAGE_IDS)[number];

export const TODAY_VIEW: View = Object.freeze({ kind: 'smart', id: 'today' });

export function isPageId(value: unknown): value is PageId {
  return typeof value === 'string' && (PAGE_IDS as readonly string[]).includes(value);
}

function isSmartViewId(value: unknown): value is SmartViewId {
  return typeof value === 'string' && (SMART_VIEW_IDS as readonly string[]).includes(value);
}

/** The field that tells two views of one kind apart. */
function keyOf(view: View): string {
  switch (view.kind) {
    case 'tag':
      return view.name;
    case 'search':
      return view.query;
    default:
      return view.id;
  }
}

/**
 * Two views are the same when their kinds match and so do their ids (smart, list, filter) or
 * names (tag). Search views compare their query, so that typing counts as a change.
 */
export function sameView(a: View, b: View): boolean {
  return a.kind === b.kind && keyOf(a) === keyOf(b);
}

/** A text naming the view, equal for the same views. */
export function viewKey(view: View): string {
  return `${view.kind}:${keyOf(view)}`;
}

/** The form kept for the next start: a search is not worth coming back to, Today is. */
export function storedViewOf(view: View): View {
  return view.kind === 'search' ? TODAY_VIEW : view;
}

/** A stored view when it is a well-formed smart, list, tag or filter view; else Today. */
export function parseStoredView(raw: unknown): View {
  if (typeof raw !== 'object' || raw === null || Array.isArray(raw)) return TODAY_VIEW;
  const { kind, id, name } = raw as Record<string, unknown>;
  if (kind === 'smart') return isSmartViewId(id) ? { kind, id } : TODAY_VIEW;
  if ((kind === 'list' || kind === 'filter') && typeof id === 'string' && id !== '') return { kind, id };
  if (kind === 'tag' && typeof name === 'string' && name !== '') return { kind, name };
  return TODAY_VIEW;
}
