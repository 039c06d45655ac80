import { useEffect, type KeyboardEvent, type PointerEvent as ReactPointerEvent } from 'react';
import { t } from '../i18n';
import { DEVICE_PREFS, readPref, writePref } from '../store';
import {
  RESIZE_STEP,
  SIDEBAR_MAX,
  SIDEBAR_MIN,
  SIDEBAR_START,
  clampSidebar,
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

/** Follows a primary-button drag until release; the body is marked as resizing meanwhile. */
function followDrag(event: ReactPointerEvent<HTMLElement>, onMove: (x: number) => void, onUp: (x: number) => void): void {
  if (event.button !== 0) return;
  event.preventDefault();
  document.body.classList.add('is-resizing');
  const move = (e: PointerEvent) => onMove(e.clientX);
  const up = (e: PointerEvent) => {
    window.removeEventListener('pointermove', move);
    window.removeEventListener('pointerup', up);
    document.body.classList.remove('is-resizing');
    onUp(e.clientX);
  };
  window.addEventListener('pointermove', move);
  window.addEventListener('pointerup', up);
}

/** The handle on the sidebar's right edge. */
export function SidebarResizer() {
  useEffect(() => setSidebarWidth(readSidebarWidth(readPref(DEVICE_PREFS.sidebarWidth)), false), []);
  const widthAt = (x: number) => clampSidebar(x - (document.querySelector('.sidebar')?.getBoundingClientRect().left ?? 0));
  const onKeyDown = (e: KeyboardEvent<HTMLDivElement>) => {
    if (e.key !== 'ArrowLeft' && e.key !== 'ArrowRight') return;
    e.preventDefault();
    setSidebarWidth(clampSidebar(currentSidebarWidth() + (e.key === 'ArrowRight' ? RESIZE_STEP : -RESIZE_STEP)), true);
  };
  return (
    <div
      className="resizer resizer--sidebar"
      role="separator"
      aria-orientation="vertical"
      aria-label={t('sidebar.resize')}
      aria-valuemin={SIDEBAR_MIN}
      aria-valuemax={SIDEBAR_MAX}
      tabIndex={0}
      onPointerDown={(e) =>
        followDrag(
          e,
          (x) => setSidebarWidth(widthAt(x), false),
          (x) => setSidebarWidth(widthAt(x), true),
        )
      }
      onDoubleClick={() => setSidebarWidth(SIDEBAR_START, true)}
      onKeyDown={onKeyDown}
    />
  );
}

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
    const max = detailDragMax(window.innerWidth, sidebarWidthNow());
    followDrag(
      e,
      (x) => {
        const drag = detailDragAt(window.innerWidth, x, max);
        document.body.classList.toggle('detail-letgo', drag.letGo);
        if (drag.width !== null) setDetailWidth(drag.width, false);
      },
      (x) => {
        document.body.classList.remove('detail-letgo');
        const drag = detailDragAt(window.innerWidth, x, max);
        if (drag.letGo) {
          setDetailWidth(readDetailWidth(readPref(DEVICE_PREFS.detailWidth)), false);
          uiStore.getState().setDetailFloats(true);
          uiStore.getState().showToast(t('detail.nowFloats'));
          return;
        }
        setDetailWidth(drag.width, true);
      },
    );
  };
  const onKeyDown = (e: KeyboardEvent<HTMLDivElement>) => {
    if (e.key !== 'ArrowLeft' && e.key !== 'ArrowRight') return;
    e.preventDefault();
    const stored = readDetailWidth(root().getPropertyValue('--task-detail-w').replace('px', '') || null);
    const measured = document.querySelector('.detail')?.getBoundingClientRect().width;
    setDetailWidth(detailKeyStep(stored ?? (measured ? Math.round(measured) : 360), e.key), true);
  };
  return (
    <div
      className="resizer resizer--detail"
      role="separator"
      aria-orientation="vertical"
      aria-label={t('sidebar.resizeDetail')}
      tabIndex={0}
      onPointerDown={onPointerDown}
      onDoubleClick={() => setDetailWidth(null, true)}
      onKeyDown={onKeyDown}
    />
  );
}
