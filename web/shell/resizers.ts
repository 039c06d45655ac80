// The widths of the sidebar and the detail column: their limits, stored values and drag rules.

export const SIDEBAR_MIN = 200;
export const SIDEBAR_MAX = 480;
export const SIDEBAR_START = 248;
export const DETAIL_MIN = 300;
export const DETAIL_MAX = 720;
/** Released narrower than this, the detail column lets go and floats. */
export const DETAIL_LETGO = 220;
export const RESIZE_STEP = 16;

const clamp = (n: number, lo: number, hi: number) => Math.min(hi, Math.max(lo, n));

/** Any width clamped to the sidebar's bounds and rounded. */
export function clampSidebar(width: number): number {
  return Math.round(clamp(width, SIDEBAR_MIN, SIDEBAR_MAX));
}

/** The sidebar width of a stored text: 248 when absent, 0 or unreadable, else clamped. */
export function readSidebarWidth(text: string | null): number {
  const n = text === null ? NaN : Number(text);
  return Number.isFinite(n) && n !== 0 ? clampSidebar(n) : SIDEBAR_START;
}

/** A stored detail width counts only inside its bounds; otherwise the style sheet's width applies. */
export function readDetailWidth(text: string | null): number | null {
  const n = text === null || text.trim() === '' ? NaN : Number(text);
  return Number.isFinite(n) && n >= DETAIL_MIN && n <= DETAIL_MAX ? Math.round(n) : null;
}

/** The widest the detail column may be dragged in a window, beside a sidebar of the given width. */
export function detailDragMax(windowWidth: number, sidebarWidth: number | null): number {
  return clamp(windowWidth - ((sidebarWidth ?? SIDEBAR_START) + 60) - 360, DETAIL_MIN, DETAIL_MAX);
}

export interface DetailDrag {
  /** The width to show, or null while the pointer is past the let-go line. */
  readonly width: number | null;
  readonly letGo: boolean;
}

/** The detail column under a dragged pointer at x. */
export function detailDragAt(windowWidth: number, x: number, max: number): DetailDrag {
  const raw = windowWidth - x;
  if (raw < DETAIL_LETGO) return { width: null, letGo: true };
  return { width: Math.round(clamp(raw, DETAIL_MIN, max)), letGo: false };
}

/** The detail width after an arrow key: Left widens, Right narrows. */
export function detailKeyStep(current: number, key: 'ArrowLeft' | 'ArrowRight'): number {
  return Math.round(clamp(current + (key === 'ArrowLeft' ? RESIZE_STEP : -RESIZE_STEP), DETAIL_MIN, DETAIL_MAX));
}

/**
 * The layout's computed column tracks with the sidebar's (the second) or the docked detail's (the
 * last) set to `width`, and the page's track beside it flexible again so that it takes the rest.
 */
export function columnsWith(tracks: string, column: 'sidebar' | 'detail', width: number): string {
  const list = tracks.trim().split(/\s+/);
  const at = column === 'sidebar' ? 1 : list.length - 1;
  const page = column === 'sidebar' ? 2 : list.length - 2;
  return list.map((track, i) => (i === at ? `${width}px` : i === page ? 'minmax(0px, 1fr)' : track)).join(' ');
}
