// The things drawn on the calendar page: task, session, preview and event chips in month cells and
// blocks in the time grids. A click selects, the context menu opens the task's menu.
import { Repeat } from 'lucide-react';
import type { CSSProperties, MouseEvent, KeyboardEvent } from 'react';
import { t } from '../../i18n';
import { formatTime, formatTimeRange, type Due, type PlannedSession, type Task } from '../../model';
import { describeEventTime, dismissKey, selectEvent, useCalendar, type CalendarEvent } from '../../reminders';
import { toggleEventSelection, uiStore, useUi } from '../../shell';
import type { DragHandlers } from '../../ui';
import { openTaskMenu } from '../taskMenuState';
import type { PlacedBlock } from './scheduleRules';

export type ItemShape = 'chip' | 'block' | 'row';

function toggleTask(task: Task): void {
  const ui = uiStore.getState();
  selectEvent(null);
  ui.clearSelected();
  ui.selectTask(ui.selectedTaskId === task.id ? null : task.id);
}

function onKeys(run: () => void) {
  return (e: KeyboardEvent) => {
    if (e.key === 'Enter' || e.key === ' ') {
      e.preventDefault();
      run();
    }
  };
}

function blockStyle(block: PlacedBlock | undefined, color: string): CSSProperties {
  const style: CSSProperties & Record<'--item-color', string> = { '--item-color': color || 'var(--muted)' };
  if (!block) return style;
  const width = 100 / block.columns;
  return { ...style, top: block.top, height: block.height, left: `calc(${block.column * width}% + 2px)`, width: `calc(${width}% - 4px)` };
}

interface ItemBase {
  readonly shape: ItemShape;
  readonly color: string;
  readonly block?: PlacedBlock;
}

export function TaskItem({ task, color, shape, block, drag }: ItemBase & { readonly task: Task; readonly drag: DragHandlers }) {
  const selected = useUi((s) => s.selectedTaskId === task.id);
  const done = task.status === 'done';
  const time = task.due?.time ? formatTime(task.due.time) : null;
  const menu = (e: MouseEvent) => {
    e.preventDefault();
    openTaskMenu(task.id, e.clientX, e.clientY);
  };
  const classes = ['sched-item', `sched-item--${shape}`, 'sched-item--task', selected && 'sched-item--selected', done && 'sched-item--done'].filter(Boolean).join(' ');
  return (
    <div
      role="button"
      tabIndex={0}
      className={classes}
      style={blockStyle(block, color)}
      data-task-id={task.id}
      aria-pressed={selected}
      aria-label={[task.title || t('taskRow.untitled'), time].filter(Boolean).join(', ')}
      onClick={() => toggleTask(task)}
      onKeyDown={onKeys(() => toggleTask(task))}
      onContextMenu={menu}
      {...drag}
    >
      <span className="sched-item__dot" aria-hidden />
      <span className="sched-item__title">{task.title || t('taskRow.untitled')}</span>
      {time && <span className="sched-item__time">{time}</span>}
      {task.recurrence && <Repeat className="sched-item__mark" size={11} aria-label={t('schedule.repeats')} />}
    </div>
  );
}

export function SessionItem({
  task,
  session,
  worked,
  color,
  shape,
  block,
  drag,
}: ItemBase & { readonly task: Task; readonly session: PlannedSession; readonly worked: boolean; readonly drag: DragHandlers }) {
  const selected = useUi((s) => s.selectedTaskId === task.id);
  const span = formatTimeRange(session.time, session.minutes);
  const title = task.title || t('taskRow.untitled');
  const classes = ['sched-item', `sched-item--${shape}`, 'sched-item--session', selected && 'sched-item--selected', worked && 'sched-item--worked'].filter(Boolean).join(' ');
  return (
    <div
      role="button"
      tabIndex={0}
      className={classes}
      style={blockStyle(block, color)}
      aria-pressed={selected}
      aria-label={`${t('schedule.sessionOf', { title })}, ${span}${worked ? `, ${t('schedule.worked')}` : ''}`}
      onClick={() => toggleTask(task)}
      onKeyDown={onKeys(() => toggleTask(task))}
      onContextMenu={(e) => {
        e.preventDefault();
        openTaskMenu(task.id, e.clientX, e.clientY, { sessionId: session.id });
      }}
      {...drag}
    >
      <span className="sched-item__title">{title}</span>
      <span className="sched-item__time">{span}</span>
    </div>
  );
}

export function PreviewItem({ task, due, color, shape, block }: ItemBase & { readonly task: Task; readonly due: Due }) {
  const open = (e: MouseEvent) => {
    e.preventDefault();
    openTaskMenu(task.id, e.clientX, e.clientY, { occurrence: due.date });
  };
  const time = due.time ? formatTime(due.time) : null;
  return (
    <div
      role="button"
      tabIndex={0}
      className={`sched-item sched-item--${shape} sched-item--preview`}
      style={blockStyle(block, color)}
      aria-label={[task.title || t('taskRow.untitled'), time, t('schedule.repeats')].filter(Boolean).join(', ')}
      onClick={open}
      onContextMenu={open}
      onKeyDown={(e) => {
        if (e.key !== 'Enter' && e.key !== ' ') return;
        e.preventDefault();
        const box = e.currentTarget.getBoundingClientRect();
        openTaskMenu(task.id, box.left, box.bottom, { occurrence: due.date });
      }}
    >
      <Repeat className="sched-item__mark" size={11} aria-hidden />
      <span className="sched-item__title">{task.title || t('taskRow.untitled')}</span>
      {time && <span className="sched-item__time">{time}</span>}
    </div>
  );
}

export function EventItem({ event, day, color, shape, block, dismissed }: ItemBase & { readonly event: CalendarEvent; readonly day: string; readonly dismissed: boolean }) {
  const key = dismissKey(event);
  const selected = useCalendar((s) => s.selectedEvent === key);
  const when = describeEventTime(event, day);
  const classes = ['sched-item', `sched-item--${shape}`, 'sched-item--event', selected && 'sched-item--selected', dismissed && 'sched-item--dismissed'].filter(Boolean).join(' ');
  return (
    <div
      role="button"
      tabIndex={0}
      className={classes}
      style={blockStyle(block, color)}
      aria-pressed={selected}
      aria-label={`${event.title}, ${when}`}
      onClick={() => toggleEventSelection(key)}
      onKeyDown={onKeys(() => toggleEventSelection(key))}
    >
      <span className="sched-item__title">{event.title}</span>
      {shape === 'block' && <span className="sched-item__time">{when}</span>}
    </div>
  );
}
