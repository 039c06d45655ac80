import { useEffect, useRef, useState, type MouseEvent, type ReactNode, type RefObject } from 'react';
import { t } from '../../i18n';
import { WEEKDAY_LONG, WEEKDAY_SHORT, formatDateLong, formatDayMonth, isoWeek, weekdayOf } from '../../model';
import { useDragOver, type DragHandlers } from '../../ui';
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
  readonly onSelectDay: (day: string | null) => void;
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

interface CellProps extends Omit<MonthViewProps, 'year' | 'days' | 'onSelectDay'> {
  readonly day: string;
  readonly inMonth: boolean;
  readonly fit: number;
  readonly onSelect: (day: string) => void;
}

function MonthCell({ day, inMonth, fit, today, selectedDay, weekNumbers, tasks, events, dragHandle, onSelect }: CellProps) {
  const over = useDragOver(day);
  const dayEvents = events.byDay.get(day) ?? [];
  const dayTasks = tasks.data.byDay.get(day) ?? [];
  const daySessions = tasks.sessions.get(day) ?? [];
  const dayPreviews = tasks.previews.get(day) ?? [];
  // A busy day holds far more than its cell shows: only the shown chips are made.
  const {
    take: [eventsShown, tasksShown, sessionsShown, previewsShown],
    extra,
  } = fitChips([dayEvents.length, dayTasks.length, daySessions.length, dayPreviews.length], fit);
  const shown: ReactNode[] = [
    ...dayEvents.slice(0, eventsShown).map((event) => <EventItem key={`e${event.id}`} event={event} day={day} shape="chip" color={events.colorOf(event)} dismissed={events.isDismissed(event)} />),
    ...dayTasks.slice(0, tasksShown).map((task) => <TaskItem key={`t${task.id}`} task={task} shape="chip" color={tasks.colorOf(task)} drag={dragHandle(task.id, task.title)} />),
    ...daySessions
      .slice(0, sessionsShown)
      .map(({ task, session }) => (
        <SessionItem
          key={`s${task.id}#${session.id}`}
          task={task}
          session={session}
          worked={tasks.worked(task, session)}
          shape="chip"
          color={tasks.colorOf(task)}
          drag={dragHandle(sessionDragId(task.id, session.id), task.title)}
        />
      )),
    ...dayPreviews.slice(0, previewsShown).map(({ task, due }) => <PreviewItem key={`p${task.id}`} task={task} due={due} shape="chip" color={tasks.colorOf(task)} />),
  ];
  const dayNumber = Number(day.slice(8));
  const classes = [
    'sched-cell',
    !inMonth && 'sched-cell--other',
    day === today && 'sched-cell--today',
    day < today && 'sched-cell--past',
    day === selectedDay && 'sched-cell--selected',
    over && 'sched-cell--over',
  ].filter(Boolean);
  const click = (e: MouseEvent) => {
    if (!(e.target as HTMLElement).closest('.sched-item')) onSelect(day);
  };
  return (
    <div role="gridcell" className={classes.join(' ')} data-drop-target={day} aria-selected={day === selectedDay} onClick={click}>
      <div className="sched-cell__head">
        <button type="button" className="sched-cell__day" aria-label={formatDateLong(day)} aria-pressed={day === selectedDay} onClick={() => onSelect(day)}>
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
}

/** Six weeks of the shown month, each day with as many chips as its cell fits. */
export function MonthView(props: MonthViewProps) {
  const { year, month, days, selectedDay, onSelectDay } = props;
  const [grid, fit] = useCellFit();
  const prefix = `${year}-${String(month).padStart(2, '0')}`;
  const weeks = Array.from({ length: 6 }, (_, w) => days.slice(w * 7, w * 7 + 7));
  const select = (day: string) => onSelectDay(selectedDay === day ? null : day);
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
        {weeks.map((week) => (
          <div key={week[0]} role="row" className="sched-month__week">
            {week.map((day) => (
              <MonthCell key={day} {...props} day={day} inMonth={day.startsWith(prefix)} fit={fit} onSelect={select} />
            ))}
          </div>
        ))}
      </div>
    </div>
  );
}
