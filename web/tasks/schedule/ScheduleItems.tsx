// The things drawn on the calendar page outside the month grid: rows in the side panel, blocks in
// the time grids and chips in their all-day row. A click selects, the context menu opens the task's
// menu.
import { Repeat } from 'lucide-react';
import type { CSSProperties, KeyboardEvent, MouseEvent, ReactNode } from 'react';
import { t } from '../../i18n';
import { formatTime, formatTimeRange, type PlannedSession, type Task } from '../../model';
import { describeEventTime, dismissKey, useCalendar, type CalendarEvent } from '../../reminders';
import { toggleEventSelection, uiStore, useUi } from '../../shell';
import type { DragHandlers } from '../../ui';
import { openTaskMenu } from '../taskMenuState';
import { eventLabel, previewLabel, sessionLabel, sessionTime, taskLabel, taskTime, titleOf } from './scheduleChips';
import type { Preview } from './scheduleData';
import type { PlacedBlock } from './scheduleRules';

export type ItemShape = 'chip' | 'block' | 'row';

/** Selects the task, or puts it away when it is the selected one. */
export function toggleTaskSelection(taskId: string): void {
  const ui = uiStore.getState();
  ui.clearSelected();
  ui.selectTask(ui.selectedTaskId === taskId ? null : taskId);
}

const colorStyles = new Map<string, CSSProperties>();

/**
 * The item's colour as a style, one object per colour: an item whose colour stays the same keeps
 * the same object, so drawing it again writes no style.
 */
export function itemColorStyle(color: string): CSSProperties {
  let style = colorStyles.get(color);
  if (!style) {
    style = { '--item-color': color || 'var(--muted)' } as CSSProperties;
    colorStyles.set(color, style);
  }
  return style;
}

function blockStyle(block: PlacedBlock | undefined, color: string): CSSProperties {
  const style = itemColorStyle(color);
  if (!block) return style;
  const width = 100 / block.columns;
  return { ...style, top: block.top, height: block.height, left: `calc(${block.column * width}% + 2px)`, width: `calc(${width}% - 4px)` };
}

interface ItemBase {
  readonly shape: ItemShape;
  readonly color: string;
  readonly block?: PlacedBlock;
}

interface ItemProps extends ItemBase {
  readonly kind: 'task' | 'session' | 'preview' | 'event';
  /** Extra states: selected, done, worked, dismissed. */
  readonly states: Readonly<Record<string, boolean>>;
  readonly label: string;
  readonly pressed?: boolean;
  readonly onActivate: (at: { readonly x: number; readonly y: number }) => void;
  readonly onMenu?: (e: MouseEvent) => void;
  readonly drag?: DragHandlers;
  readonly children: ReactNode;
}

/** One item: a button reached by Tab, pressed by click, Enter or Space, dragged where it may be. */
function Item({ kind, shape, color, block, states, label, pressed, onActivate, onMenu, drag, children }: ItemProps) {
  const classes = ['sched-item', `sched-item--${shape}`, `sched-item--${kind}`, ...Object.entries(states).flatMap(([name, on]) => (on ? [`sched-item--${name}`] : []))];
  return (
    <div
      role="button"
      tabIndex={0}
      className={classes.join(' ')}
      style={blockStyle(block, color)}
      aria-pressed={pressed}
      aria-label={label}
      onClick={(e) => onActivate({ x: e.clientX, y: e.clientY })}
      onKeyDown={(e: KeyboardEvent<HTMLElement>) => {
        if (e.key !== 'Enter' && e.key !== ' ') return;
        e.preventDefault();
        const box = e.currentTarget.getBoundingClientRect();
        onActivate({ x: box.left, y: box.bottom });
      }}
      onContextMenu={onMenu}
      {...drag}
    >
      {children}
    </div>
  );
}

const menuAt = (run: (x: number, y: number) => void) => (e: MouseEvent) => {
  e.preventDefault();
  run(e.clientX, e.clientY);
};

export function TaskItem({ task, drag, ...base }: ItemBase & { readonly task: Task; readonly drag: DragHandlers }) {
  const selected = useUi((s) => s.selectedTaskId === task.id);
  const title = titleOf(task);
  const time = taskTime(task);
  return (
    <Item
      {...base}
      kind="task"
      states={{ selected, done: task.status === 'done' }}
      pressed={selected}
      label={taskLabel(task)}
      onActivate={() => toggleTaskSelection(task.id)}
      onMenu={menuAt((x, y) => openTaskMenu(task.id, x, y))}
      drag={drag}
    >
      <span className="sched-item__dot" aria-hidden />
      <span className="sched-item__title">{title}</span>
      {time && <span className="sched-item__time">{formatTime(time)}</span>}
      {task.recurrence && <Repeat className="sched-item__mark" size={11} aria-label={t('schedule.repeats')} />}
    </Item>
  );
}

export function SessionItem({ task, session, worked, drag, ...base }: ItemBase & { readonly task: Task; readonly session: PlannedSession; readonly worked: boolean; readonly drag: DragHandlers }) {
  const selected = useUi((s) => s.selectedTaskId === task.id);
  const start = sessionTime(session);
  const span = formatTimeRange(start, session.minutes);
  const title = titleOf(task);
  return (
    <Item
      {...base}
      kind="session"
      states={{ selected, worked }}
      pressed={selected}
      label={sessionLabel(task, session, worked)}
      onActivate={() => toggleTaskSelection(task.id)}
      onMenu={menuAt((x, y) => openTaskMenu(task.id, x, y, { sessionId: session.id }))}
      drag={drag}
    >
      <span className="sched-item__title">{title}</span>
      {/* A month chip leaves the room to the title: the start is enough there, the label says the span. */}
      <span className="sched-item__time">{base.shape === 'chip' ? formatTime(start) : span}</span>
    </Item>
  );
}

/** A day a repeating task comes back on: a click or the context menu opens its menu for that day. */
export function PreviewItem({ preview, ...base }: ItemBase & { readonly preview: Preview }) {
  const { task, due, at } = preview;
  const open = (x: number, y: number) => openTaskMenu(task.id, x, y, { occurrence: due.date });
  const title = titleOf(task);
  const time = at.time ? formatTime(at.time) : null;
  return (
    <Item {...base} kind="preview" states={{}} label={previewLabel(task, preview)} onActivate={({ x, y }) => open(x, y)} onMenu={menuAt(open)}>
      <Repeat className="sched-item__mark" size={11} aria-hidden />
      <span className="sched-item__title">{title}</span>
      {time && <span className="sched-item__time">{time}</span>}
    </Item>
  );
}

export function EventItem({ event, day, dismissed, ...base }: ItemBase & { readonly event: CalendarEvent; readonly day: string; readonly dismissed: boolean }) {
  const key = dismissKey(event);
  const selected = useCalendar((s) => s.selectedEvent === key);
  return (
    <Item {...base} kind="event" states={{ selected, dismissed }} pressed={selected} label={eventLabel(event, day)} onActivate={() => toggleEventSelection(key)}>
      <span className="sched-item__title">{event.title}</span>
      {base.shape === 'block' && <span className="sched-item__time">{describeEventTime(event, day)}</span>}
    </Item>
  );
}
