import { useEffect, useRef, type ReactNode } from 'react';
import { t } from '../../i18n';
import { WEEKDAY_SHORT, formatDateLong, formatTime, minutesOfTime, timeOfMinutes, toTimeStr, weekdayOf } from '../../model';
import { useDragOver, useDragState, type DragHandlers } from '../../ui';
import { EventItem, PreviewItem, SessionItem, TaskItem } from './ScheduleItems';
import { sessionTime, taskTime } from './scheduleChips';
import { sessionDragId } from './scheduleDrop';
import { eventSpanOn, HOUR_PX, layoutBlocks, OPEN_SCROLL_PX, UNTIMED_BLOCK_MINUTES, type BlockSpan } from './scheduleRules';
import type { ScheduleEvents, ScheduleTaskData } from './scheduleState';

export interface TimeGridProps {
  readonly days: readonly string[];
  readonly today: string;
  readonly now: number;
  readonly tasks: ScheduleTaskData;
  readonly events: ScheduleEvents;
  readonly dragHandle: (id: string, title: string) => DragHandlers;
  /** Week mode: a click on a day's head opens that day. */
  readonly onOpenDay?: (day: string) => void;
}

const HOURS = Array.from({ length: 24 }, (_, h) => h);

function AllDayCell({ day, single, tasks, events, dragHandle }: Pick<TimeGridProps, 'tasks' | 'events' | 'dragHandle'> & { readonly day: string; readonly single: boolean }) {
  const target = `allday:${day}`;
  const over = useDragOver(target);
  const items: ReactNode[] = [];
  for (const event of events.byDay.get(day) ?? []) {
    if (event.allDay) items.push(<EventItem key={`e${event.id}`} event={event} day={day} shape="chip" color={events.colorOf(event)} dismissed={events.isDismissed(event)} />);
  }
  for (const task of tasks.data.byDay.get(day) ?? []) {
    if (!task.due?.time) items.push(<TaskItem key={`t${task.id}`} task={task} shape="chip" color={tasks.colorOf(task)} drag={dragHandle(task.id, task.title)} />);
  }
  for (const preview of tasks.previews.get(day) ?? []) {
    if (!preview.at.time) items.push(<PreviewItem key={`p${preview.task.id}`} preview={preview} shape="chip" color={tasks.colorOf(preview.task)} />);
  }
  return (
    <div className={over ? 'sched-allday__cell sched-allday__cell--over' : 'sched-allday__cell'} data-drop-target={target} aria-label={`${t('schedule.allDay')}, ${formatDateLong(day)}`} role="group">
      {items}
      {items.length === 0 && single && <span className="sched-allday__empty">{t('schedule.dropHereForNoTime')}</span>}
    </div>
  );
}

function DayColumn({ day, today, now, tasks, events, dragHandle }: Omit<TimeGridProps, 'days' | 'onOpenDay'> & { readonly day: string }) {
  const spans: BlockSpan[] = [];
  const nodes = new Map<string, (block: ReturnType<typeof layoutBlocks>[number]) => ReactNode>();
  for (const event of events.byDay.get(day) ?? []) {
    if (event.allDay) continue;
    const key = `e${event.id}`;
    spans.push({ key, ...eventSpanOn(event, day) });
    nodes.set(key, (block) => <EventItem key={key} event={event} day={day} shape="block" block={block} color={events.colorOf(event)} dismissed={events.isDismissed(event)} />);
  }
  for (const { task, session } of tasks.sessions.get(day) ?? []) {
    const key = `s${task.id}#${session.id}`;
    spans.push({ key, start: minutesOfTime(sessionTime(session)), minutes: session.minutes });
    nodes.set(key, (block) => (
      <SessionItem
        key={key}
        task={task}
        session={session}
        worked={tasks.worked(task, session)}
        shape="block"
        block={block}
        color={tasks.colorOf(task)}
        drag={dragHandle(sessionDragId(task.id, session.id), task.title)}
      />
    ));
  }
  for (const preview of tasks.previews.get(day) ?? []) {
    const { task, at } = preview;
    if (!at.time) continue;
    const key = `p${task.id}`;
    spans.push({ key, start: minutesOfTime(at.time), minutes: task.durationMinutes ?? UNTIMED_BLOCK_MINUTES });
    nodes.set(key, (block) => <PreviewItem key={key} preview={preview} shape="block" block={block} color={tasks.colorOf(task)} />);
  }
  for (const task of tasks.data.byDay.get(day) ?? []) {
    const time = taskTime(task);
    if (time === null) continue;
    const key = `t${task.id}`;
    spans.push({ key, start: minutesOfTime(time), minutes: task.durationMinutes ?? UNTIMED_BLOCK_MINUTES });
    nodes.set(key, (block) => <TaskItem key={key} task={task} shape="block" block={block} color={tasks.colorOf(task)} drag={dragHandle(task.id, task.title)} />);
  }
  // The drop position while a drag is over this column: its key is the day, ":" and the minutes.
  const dropAt = useDragState((s) => (s.over?.startsWith(`${day}:`) ? Number(s.over.slice(day.length + 1)) : null));
  const nowMinutes = day === today ? minutesOfTime(toTimeStr(now)) : null;
  return (
    <div className={dropAt !== null ? 'sched-column sched-column--over' : 'sched-column'} data-drop-target={day} data-drop-kind="time" role="group" aria-label={formatDateLong(day)}>
      {HOURS.map((h) => (
        <div key={h} className="sched-column__hour" aria-hidden />
      ))}
      {layoutBlocks(spans).map((block) => nodes.get(block.key)!(block))}
      {nowMinutes !== null && <div className="sched-column__now" style={{ top: (nowMinutes / 60) * HOUR_PX }} aria-label={t('schedule.now')} role="img" />}
      {dropAt !== null && (
        <div className="sched-column__drop" style={{ top: (dropAt / 60) * HOUR_PX }} aria-hidden>
          <span>{formatTime(timeOfMinutes(dropAt))}</span>
        </div>
      )}
    </div>
  );
}

/** The week's or the day's columns: a head row, an all-day row and 24 hours, opened at 07:00. */
export function TimeGrid(props: TimeGridProps) {
  const { days, today, onOpenDay } = props;
  const scroller = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (scroller.current) scroller.current.scrollTop = OPEN_SCROLL_PX;
  }, []);
  const columns = { gridTemplateColumns: `var(--sched-gutter) repeat(${days.length}, minmax(0, 1fr))` };
  return (
    <div className={`sched-time sched-time--${days.length === 1 ? 'day' : 'week'}`}>
      <div className="sched-time__heads" style={columns}>
        <span aria-hidden />
        {days.map((day) => {
          const label = (
            <>
              <span className="sched-time__weekday">{WEEKDAY_SHORT[weekdayOf(day)]}</span>
              <span className="sched-time__date">{Number(day.slice(8))}</span>
            </>
          );
          const classes = `sched-time__head${day === today ? ' sched-time__head--today' : ''}`;
          return onOpenDay ? (
            <button key={day} type="button" className={classes} aria-label={formatDateLong(day)} onClick={() => onOpenDay(day)}>
              {label}
            </button>
          ) : (
            <span key={day} className={classes} aria-label={formatDateLong(day)}>
              {label}
            </span>
          );
        })}
      </div>
      <div className="sched-allday" style={columns}>
        <span className="sched-allday__label">{t('schedule.allDay')}</span>
        {days.map((day) => (
          <AllDayCell key={day} day={day} single={days.length === 1} tasks={props.tasks} events={props.events} dragHandle={props.dragHandle} />
        ))}
      </div>
      <div className="sched-time__scroll" ref={scroller}>
        <div className="sched-time__body" style={columns}>
          <div className="sched-time__hours" aria-hidden>
            {HOURS.map((h) => (
              <span key={h} className="sched-time__hour">
                {h === 0 ? '' : formatTime(timeOfMinutes(h * 60))}
              </span>
            ))}
          </div>
          {days.map((day) => (
            <DayColumn key={day} day={day} {...props} />
          ))}
        </div>
      </div>
    </div>
  );
}
