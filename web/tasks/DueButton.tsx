import { Bell, CalendarDays, Repeat } from 'lucide-react';
import { useCallback, useEffect, useLayoutEffect, useRef, useState, type CSSProperties, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { t } from '../i18n';
import { describeDueSoon, dueInOtherZone, formatDue, formatTimeRange, isOverdue, SETTINGS_ID, todayStr, type Task } from '../model';
import { store, useVesk } from '../store';
import { DuePicker } from './detail/DuePicker';
import { placeUnder } from './place';

/** A pop-up under a button, closed by a press outside, Escape, a scroll outside it or a resize. */
function Popover({ anchor, label, onClose, children }: { anchor: HTMLElement; label: string; onClose: () => void; children: ReactNode }) {
  const box = useRef<HTMLDivElement>(null);
  const [place, setPlace] = useState<CSSProperties>({ visibility: 'hidden' });
  // Placed again after each change of the task (which may move its row) and whenever the box or its
  // button changes size (a time typed in adds the zone's row and lengthens the button's text), so the
  // box neither covers its button nor runs out of the window.
  const placeBox = useCallback(() => {
    const el = box.current;
    if (!el) return;
    const size = el.getBoundingClientRect();
    const at = placeUnder(anchor.getBoundingClientRect(), { width: size.width, height: size.height }, { width: window.innerWidth, height: window.innerHeight });
    setPlace((was) => (was.left === at.x && was.top === at.y ? was : { left: at.x, top: at.y }));
  }, [anchor]);
  useLayoutEffect(placeBox);
  useLayoutEffect(() => {
    const watch = new ResizeObserver(placeBox);
    if (box.current) watch.observe(box.current);
    watch.observe(anchor);
    return () => watch.disconnect();
  }, [anchor, placeBox]);
  // Only once placed: a box still hidden takes no focus.
  const placed = place.visibility !== 'hidden';
  useEffect(() => {
    if (placed) box.current?.querySelector<HTMLElement>('input, button')?.focus();
  }, [placed]);
  useEffect(() => {
    const inside = (e: Event) => e.target instanceof Node && (box.current?.contains(e.target) === true || anchor.contains(e.target));
    const press = (e: Event) => !inside(e) && onClose();
    const scroll = (e: Event) => !(e.target instanceof Node && box.current?.contains(e.target)) && onClose();
    const key = (e: KeyboardEvent) => {
      if (e.key !== 'Escape') return;
      e.stopPropagation();
      onClose();
      anchor.focus();
    };
    document.addEventListener('pointerdown', press, true);
    document.addEventListener('scroll', scroll, true);
    document.addEventListener('keydown', key, true);
    window.addEventListener('resize', onClose);
    return () => {
      document.removeEventListener('pointerdown', press, true);
      document.removeEventListener('scroll', scroll, true);
      document.removeEventListener('keydown', key, true);
      window.removeEventListener('resize', onClose);
    };
  }, [anchor, onClose]);
  return createPortal(
    // Events inside still reach the row through React: a pick must not open or drag the row.
    <div ref={box} className="due-popover" role="dialog" aria-label={label} style={place} onClick={(e) => e.stopPropagation()} onPointerDown={(e) => e.stopPropagation()} onContextMenu={(e) => e.stopPropagation()}>
      {children}
    </div>,
    document.body,
  );
}

/**
 * What a row says of its task's due: how soon or late for an open task when that applies, else the
 * day (left out when it is the group's own day) and the time, or the time span for a task with an
 * estimate. Empty when there is nothing to say.
 */
export function rowDueText(task: Task, now: number, dayShown: string | null): string {
  const due = task.due;
  if (!due) return '';
  const soon = task.status === 'open' ? describeDueSoon(due, now) : '';
  if (soon) return soon;
  const minutes = task.durationMinutes ?? 0;
  if (!due.time || minutes <= 0 || dueInOtherZone(due)) return formatDue(due, { now, shownDay: dayShown });
  const day = formatDue({ ...due, time: null }, { now, shownDay: dayShown });
  return [day, formatTimeRange(due.time, minutes)].filter(Boolean).join(' ');
}

/**
 * The row's date: what it says of the due (with its repeat and reminder marks), opening the date
 * picker under it; an icon only, shown on hover or focus, when there is nothing to say. Text only
 * where the task cannot be changed.
 */
export function DueButton({ task, now, dayShown, canEdit }: { task: Task; now: number; dayShown: string | null; canEdit: boolean }) {
  const [open, setOpen] = useState(false);
  const button = useRef<HTMLButtonElement>(null);
  const settings = useVesk((s) => s.settings.get(SETTINGS_ID));
  const openTask = task.status === 'open';
  if (!task.due && !(canEdit && openTask)) return null;
  const text = rowDueText(task, now, dayShown);
  const late = openTask && !!task.due && isOverdue(task.due, now);
  const today = task.due?.date === todayStr(now);
  const marked = !!task.due && (!!task.recurrence || task.reminders.length > 0);
  // Nothing to say (no date, or only the day the group already shows): an icon, under the pointer only.
  const quiet = text === '' && !marked;
  const cls = ['task-row__due', late && 'task-row__due--late', !late && today && 'task-row__due--today', quiet && 'task-row__due--quiet'].filter(Boolean).join(' ');
  const marks = task.due && (
    <>
      {task.recurrence && <Repeat size={11} aria-label={t('taskRow.repeats')} />}
      {task.reminders.length > 0 && <Bell size={11} aria-label={t('taskRow.reminder')} />}
    </>
  );
  if (!canEdit)
    return quiet ? null : (
      <span className={cls}>
        {text}
        {marks}
      </span>
    );
  const label = task.due ? t('contextMenu.dateIs', { date: formatDue(task.due, { now }) }) : t('contextMenu.setDate');
  return (
    <>
      <button
        ref={button}
        type="button"
        className={cls}
        aria-haspopup="dialog"
        aria-expanded={open}
        aria-label={label}
        title={label}
        onPointerDown={(e) => e.stopPropagation()}
        onClick={(e) => {
          e.stopPropagation();
          setOpen((was) => !was);
        }}
      >
        {quiet ? <CalendarDays size={13} aria-hidden /> : text}
        {marks}
      </button>
      {open && button.current && (
        <Popover anchor={button.current} label={t('detail.dueLabel')} onClose={() => setOpen(false)}>
          <DuePicker
            due={task.due}
            onChange={(due) => store.getState().updateTask(task.id, { due })}
            onPicked={() => setOpen(false)}
            showZone
            weekStartsOn={settings?.weekStartsOn ?? 1}
            settingsZone={settings?.timeZone ?? null}
            now={now}
          />
        </Popover>
      )}
    </>
  );
}
