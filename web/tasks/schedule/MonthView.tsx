import { Fragment, memo, useEffect, useRef, useState, type MouseEvent, type ReactNode, type RefObject } from 'react';
import { t } from '../../i18n';
import { WEEKDAY_LONG, WEEKDAY_SHORT, formatDateLong, formatDayMonth, isoWeek, weekdayOf, type Task, type TaskSession } from '../../model';
import type { CalendarEvent } from '../../reminders';
import { useDragOver, type DragHandlers } from '../../ui';
import type { Preview } from './scheduleData';
import { EventItem, PreviewItem, SessionItem, TaskItem } from './ScheduleItems';
import { cellFit, fitChips, MAX_CELL_CHIPS } from './scheduleRules';
import type { ScheduleEvents, ScheduleTaskData } from './scheduleState';
import { sessionDragId } from './scheduleDrop';

export interface MonthViewProps {
  readonly year: number;
  readonly month: number;
  /** The 42 days of the month page. */
  readonly days: readonly string[];
  readonly weekNumbers: boolean;
  readonly today: string;
  readonly selectedDay: string | null;
  /** Picks a day, or puts it away when it is the picked one. */
  readonly onToggleDay: (day: string) => void;
  readonly tasks: ScheduleTaskData;
  readonly events: ScheduleEvents;
  readonly dragHandle: (id: string, title: string) => DragHandlers;
}

/** Keeps the count of chips a cell fits in step with the grid's size. */
function useCellFit(): [RefObject<HTMLDivElement | null>, number] {
  const grid = useRef<HTMLDivElement>(null);
  const [fit, setFit] = useState(MAX_CELL_CHIPS);
  useEffect(() => {
    const el = grid.current;
    if (!el) return;
    const measure = () => {
      const cell = el.querySelector<HTMLElement>('.sched-cell');
      if (cell) setFit(cellFit(cell.getBoundingClientRect().height));
    };
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(el);
    return () => observer.disconnect();
  }, []);
  return [grid, fit];
}

const NONE: readonly never[] = [];

/** What one cell draws: its own day's items and the data's stable helpers, so a cell is drawn again only when these change. */
interface CellProps {
  readonly day: string;
  readonly inMonth: boolean;
  readonly fit: number;
  readonly isToday: boolean;
  readonly isPast: boolean;
  readonly selected: boolean;
  readonly weekNumbers: boolean;
  readonly dayEvents: readonly CalendarEvent[];
  readonly dayTasks: readonly Task[];
  readonly daySessions: readonly TaskSession[];
  readonly dayPreviews: readonly Preview[];
  readonly eventColor: ScheduleEvents['colorOf'];
  readonly isDismissed: ScheduleEvents['isDismissed'];
  readonly taskColor: ScheduleTaskData['colorOf'];
  readonly worked: ScheduleTaskData['worked'];
  readonly dragHandle: (id: string, title: string) => DragHandlers;
  readonly onToggle: (day: string) => void;
}

const MonthCell = memo(function MonthCell(props: CellProps) {
  const { day, inMonth, fit, isToday, isPast, selected, weekNumbers, dayEvents, dayTasks, daySessions, dayPreviews, dragHandle, onToggle } = props;
  const over = useDragOver(day);
  // A busy day holds far more than its cell shows: only the shown chips are made.
  const {
    take: [eventsShown, tasksShown, sessionsShown, previewsShown],
    extra,
  } = fitChips([dayEvents.length, dayTasks.length, daySessions.length, dayPreviews.length], fit);
  // Chips are keyed by their place in the cell: when the month turns, the cell's chips of the same
  // kind are updated where they stand instead of being made again.
  const shown: ReactNode[] = [
    ...dayEvents.slice(0, eventsShown).map((event) => <EventItem event={event} day={day} shape="chip" color={props.eventColor(event)} dismissed={props.isDismissed(event)} />),
    ...dayTasks.slice(0, tasksShown).map((task) => <TaskItem task={task} shape="chip" color={props.taskColor(task)} drag={dragHandle(task.id, task.title)} />),
    ...daySessions
      .slice(0, sessionsShown)
      .map(({ task, session }) => (
        <SessionItem task={task} session={session} worked={props.worked(task, session)} shape="chip" color={props.taskColor(task)} drag={dragHandle(sessionDragId(task.id, session.id), task.title)} />
      )),
    ...dayPreviews.slice(0, previewsShown).map(({ task, due }) => <PreviewItem task={task} due={due} shape="chip" color={props.taskColor(task)} />),
  ].map((chip, place) => <Fragment key={place}>{chip}</Fragment>);
  const dayNumber = Number(day.slice(8));
  const classes = ['sched-cell', !inMonth && 'sched-cell--other', isToday && 'sched-cell--today', isPast && 'sched-cell--past', selected && 'sched-cell--selected', over && 'sched-cell--over'].filter(
    Boolean,
  );
  const click = (e: MouseEvent) => {
    if (!(e.target as HTMLElement).closest('.sched-item')) onToggle(day);
  };
  return (
    <div role="gridcell" className={classes.join(' ')} data-drop-target={day} aria-selected={selected} onClick={click}>
      <div className="sched-cell__head">
        <button type="button" className="sched-cell__day" aria-label={formatDateLong(day)} aria-pressed={selected} onClick={() => onToggle(day)}>
          {dayNumber === 1 ? formatDayMonth(day) : dayNumber}
        </button>
        {weekNumbers && weekdayOf(day) === 1 && <span className="sched-cell__week">{t('schedule.weekNumber', { week: isoWeek(day).week })}</span>}
      </div>
      <div className="sched-cell__items">
        {shown}
        {extra > 0 && <span className="sched-cell__more">{t('common.more', { extra })}</span>}
      </div>
    </div>
  );
});

/** Six weeks of the shown month, each day with as many chips as its cell fits. */
export function MonthView({ year, month, days, weekNumbers, today, selectedDay, onToggleDay, tasks, events, dragHandle }: MonthViewProps) {
  const [grid, fit] = useCellFit();
  const prefix = `${year}-${String(month).padStart(2, '0')}`;
  const weeks = Array.from({ length: 6 }, (_, w) => days.slice(w * 7, w * 7 + 7));
  return (
    <div className="sched-month" role="grid" aria-label={t('schedule.month')}>
      <div className="sched-month__heads" role="row">
        {days.slice(0, 7).map((day) => (
          <span key={day} role="columnheader" className="sched-month__head" aria-label={WEEKDAY_LONG[weekdayOf(day)]}>
            {WEEKDAY_SHORT[weekdayOf(day)]}
          </span>
        ))}
      </div>
      <div className="sched-month__grid" ref={grid}>
        {/* Weeks and cells keyed by place, so a month switch updates the grid instead of building it anew. */}
        {weeks.map((week, w) => (
          <div key={w} role="row" className="sched-month__week">
            {week.map((day, d) => (
              <MonthCell
                key={d}
                day={day}
                inMonth={day.startsWith(prefix)}
                fit={fit}
                isToday={day === today}
                isPast={day < today}
                selected={day === selectedDay}
                weekNumbers={weekNumbers}
                dayEvents={events.byDay.get(day) ?? NONE}
                dayTasks={tasks.data.byDay.get(day) ?? NONE}
                daySessions={tasks.sessions.get(day) ?? NONE}
                dayPreviews={tasks.previews.get(day) ?? NONE}
                eventColor={events.colorOf}
                isDismissed={events.isDismissed}
                taskColor={tasks.colorOf}
                worked={tasks.worked}
                dragHandle={dragHandle}
                onToggle={onToggleDay}
              />
            ))}
          </div>
        ))}
      </div>
    </div>
  );
}
