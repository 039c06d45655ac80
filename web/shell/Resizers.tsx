import { memo, useEffect, useRef, useState, type KeyboardEvent, type RefObject, type PointerEvent as ReactPointerEvent } from 'react';
import { t } from '../i18n';
import { DEVICE_PREFS, readPref, writePref } from '../store';
import { MOUSE_START_PX, hideDragShield, showDragShield } from '../ui';
import {
  DETAIL_MAX,
  DETAIL_MIN,
  RESIZE_STEP,
  SIDEBAR_MAX,
  SIDEBAR_MIN,
  SIDEBAR_START,
  clampSidebar,
  columnsWith,
  detailDragAt,
  detailDragMax,
  detailKeyStep,
  readDetailWidth,
  readSidebarWidth,
} from './resizers';
import { uiStore } from './uiStore';

const root = () => document.documentElement.style;

function setSidebarWidth(width: number, store: boolean): void {
  root().setProperty('--sidebar-w', `${width}px`);
  if (store) writePref(DEVICE_PREFS.sidebarWidth, String(width));
}

function currentSidebarWidth(): number {
  return readSidebarWidth(root().getPropertyValue('--sidebar-w').replace('px', '') || readPref(DEVICE_PREFS.sidebarWidth));
}

/**
 * The moves of a drag set the layout's own columns: the widths are properties of the document's
 * root, which every element inherits, so changing them at each move restyled the whole page. The
 * root takes the final width once, on release, and `end` hands the columns back to the style sheet.
 */
function dragColumns(column: 'sidebar' | 'detail'): { move(width: number): void; end(): void } {
  const app = document.querySelector<HTMLElement>('.app');
  const detail = document.querySelector('.detail');
  // A detail shown over the page (a narrow window) is no column of the layout.
  const docked = column === 'sidebar' || (detail !== null && getComputedStyle(detail).position !== 'fixed');
  const tracks = app && docked ? getComputedStyle(app).gridTemplateColumns : '';
  const inline = app !== null && tracks.trim().split(/\s+/).length >= 3;
  return {
    move(width) {
      if (inline) app.style.gridTemplateColumns = columnsWith(tracks, column, width);
      else if (column === 'sidebar') setSidebarWidth(width, false);
      else setDetailWidth(width, false);
    },
    end() {
      if (inline) app.style.removeProperty('grid-template-columns');
    },
  };
}

/**
 * Follows a primary-button drag until release. Once the pointer has moved a few pixels it goes under
 * the drag layer with the resize cursor; not before, so that the clicks of a double click still reach
 * the handle.
 */
function followDrag(event: ReactPointerEvent<HTMLElement>, onMove: (x: number) => void, onUp: (x: number) => void): void {
  if (event.button !== 0) return;
  event.preventDefault();
  const startX = event.clientX;
  const startY = event.clientY;
  const move = (e: PointerEvent) => {
    if (Math.hypot(e.clientX - startX, e.clientY - startY) > MOUSE_START_PX) showDragShield('resize');
    onMove(e.clientX);
  };
  const up = (e: PointerEvent) => {
    window.removeEventListener('pointermove', move);
    window.removeEventListener('pointerup', up);
    hideDragShield();
    onUp(e.clientX);
  };
  window.addEventListener('pointermove', move);
  window.addEventListener('pointerup', up);
}

interface HandleProps {
  readonly side: 'sidebar' | 'detail';
  readonly label: string;
  readonly onPointerDown: (event: ReactPointerEvent<HTMLDivElement>) => void;
  readonly onDoubleClick: () => void;
  readonly onArrow: (key: 'ArrowLeft' | 'ArrowRight') => void;
  /** The bounds of the column it sizes; with the column's width, the handle's value for assistive technology. */
  readonly min: number;
  readonly max: number;
}

/** The width of the column holding `handle`, followed as it changes. */
function useColumnWidth(handle: RefObject<HTMLElement | null>): number | null {
  const [width, setWidth] = useState<number | null>(null);
  useEffect(() => {
    const el = handle.current?.parentElement;
    if (!el || typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(() => setWidth(Math.round(el.getBoundingClientRect().width)));
    observer.observe(el);
    return () => observer.disconnect();
  }, [handle]);
  return width;
}

/** A vertical separator that a pointer drags, a double click resets and arrow keys move. */
function ResizeHandle({ side, label, onPointerDown, onDoubleClick, onArrow, min, max }: HandleProps) {
  const ref = useRef<HTMLDivElement>(null);
  const width = useColumnWidth(ref);
  const onKeyDown = (e: KeyboardEvent<HTMLDivElement>) => {
    if (e.key !== 'ArrowLeft' && e.key !== 'ArrowRight') return;
    e.preventDefault();
    onArrow(e.key);
  };
  return (
    <div
      ref={ref}
      className={`resizer resizer--${side}`}
      role="separator"
      aria-orientation="vertical"
      aria-label={label}
      aria-valuemin={min}
      aria-valuemax={max}
      aria-valuenow={Math.min(max, Math.max(min, width ?? min))}
      tabIndex={0}
      onPointerDown={onPointerDown}
      onDoubleClick={onDoubleClick}
      onKeyDown={onKeyDown}
    />
  );
}

/** The handle on the sidebar's right edge. */
export const SidebarResizer = memo(function SidebarResizer() {
  useEffect(() => setSidebarWidth(readSidebarWidth(readPref(DEVICE_PREFS.sidebarWidth)), false), []);
  const widthAt = (x: number) => clampSidebar(x - (document.querySelector('.sidebar')?.getBoundingClientRect().left ?? 0));
  return (
    <ResizeHandle
      side="sidebar"
      label={t('sidebar.resize')}
      min={SIDEBAR_MIN}
      max={SIDEBAR_MAX}
      onPointerDown={(e) => {
        if (e.button !== 0) return;
        const columns = dragColumns('sidebar');
        followDrag(
          e,
          (x) => columns.move(widthAt(x)),
          (x) => {
            setSidebarWidth(widthAt(x), true);
            columns.end();
          },
        );
      }}
      onDoubleClick={() => setSidebarWidth(SIDEBAR_START, true)}
      onArrow={(key) => setSidebarWidth(clampSidebar(currentSidebarWidth() + (key === 'ArrowRight' ? RESIZE_STEP : -RESIZE_STEP)), true)}
    />
  );
});

function setDetailWidth(width: number | null, store: boolean): void {
  if (width === null) root().removeProperty('--task-detail-w');
  else root().setProperty('--task-detail-w', `${width}px`);
  if (store) writePref(DEVICE_PREFS.detailWidth, width === null ? null : String(width));
}

function sidebarWidthNow(): number | null {
  const width = document.querySelector('.sidebar')?.getBoundingClientRect().width;
  return width ? Math.round(width) : null;
}

/** The handle on the detail column's left edge; absent while the detail floats. */
export function DetailResizer() {
  useEffect(() => setDetailWidth(readDetailWidth(readPref(DEVICE_PREFS.detailWidth)), false), []);
  const onPointerDown = (e: ReactPointerEvent<HTMLDivElement>) => {
    if (e.button !== 0) return;
    const max = detailDragMax(window.innerWidth, sidebarWidthNow());
    const columns = dragColumns('detail');
    followDrag(
      e,
      (x) => {
        const drag = detailDragAt(window.innerWidth, x, max);
        document.body.classList.toggle('detail-letgo', drag.letGo);
        if (drag.width !== null) columns.move(drag.width);
      },
      (x) => {
        document.body.classList.remove('detail-letgo');
        const drag = detailDragAt(window.innerWidth, x, max);
        if (drag.letGo) {
          setDetailWidth(readDetailWidth(readPref(DEVICE_PREFS.detailWidth)), false);
          columns.end();
          uiStore.getState().setDetailFloats(true);
          uiStore.getState().showToast(t('detail.nowFloats'));
          return;
        }
        setDetailWidth(drag.width, true);
        columns.end();
      },
    );
  };
  const onArrow = (key: 'ArrowLeft' | 'ArrowRight') => {
    const stored = readDetailWidth(root().getPropertyValue('--task-detail-w').replace('px', '') || null);
    const measured = document.querySelector('.detail')?.getBoundingClientRect().width;
    setDetailWidth(detailKeyStep(stored ?? (measured ? Math.round(measured) : 360), key), true);
  };
  return (
    <ResizeHandle side="detail" label={t('sidebar.resizeDetail')} min={DETAIL_MIN} max={DETAIL_MAX} onPointerDown={onPointerDown} onDoubleClick={() => setDetailWidth(null, true)} onArrow={onArrow} />
  );
}
