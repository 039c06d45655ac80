import { memo, useEffect, useMemo, useRef, useState, type DragEvent, type KeyboardEvent, type MouseEvent, type PointerEvent, type RefObject } from 'react';
import { t } from '../../i18n';
import { WEEKDAY_LONG, WEEKDAY_SHORT, formatDateLong, formatDayMonth, isoWeek, weekdayOf, type Task, type TaskSession } from '../../model';
import { useCalendar, type CalendarEvent } from '../../reminders';
import { toggleEventSelection, useUi } from '../../shell';
import { afterNextFrame, useDragOver, type DragHandlers } from '../../ui';
import { openTaskMenu } from '../taskMenuState';
import type { Preview } from './scheduleData';
import { itemColorStyle, toggleTaskSelection } from './ScheduleItems';
import { cellChips, chipSelected, type MonthChip, type Picked } from './scheduleChips';
import { cellFit, fitChips, MAX_CELL_CHIPS, narrowCells } from './scheduleRules';
import type { ScheduleEvents, ScheduleTaskData } from './scheduleState';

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
  /** False for a month drawn ahead: laid out out of sight, out of reach of keys and assistive technology, showing no picked item. */
  readonly shown?: boolean;
}

const WEEKS_SHOWN = 6;

/** How the grid's cells are drawn at its size: the chips a cell fits, and whether chips leave out their times. */
interface CellSize {
  readonly fit: number;
  readonly narrow: boolean;
}

/**
 * Keeps the cells' size in step with the grid's. The rows share the grid's height and the
 * columns its width evenly, so a cell's size is the observed grid's over the weeks and days
 * shown: nothing is read back from the page's layout, and the cells ask no size of their own
 * while their chips are laid out.
 */
function useCellSize(): [RefObject<HTMLDivElement | null>, CellSize] {
  const grid = useRef<HTMLDivElement>(null);
  const [fit, setFit] = useState(MAX_CELL_CHIPS);
  const [narrow, setNarrow] = useState(false);
  useEffect(() => {
    const el = grid.current;
    if (!el) return;
    const observer = new ResizeObserver(([entry]) => {
      if (!entry) return;
      setFit(cellFit(entry.contentRect.height / WEEKS_SHOWN));
      setNarrow(narrowCells(entry.contentRect.width));
    });
    observer.observe(el);
    return () => observer.disconnect();
  }, []);
  return [grid, { fit, narrow }];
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
  /** The picked task and event: compared by each shown chip, so only the chips whose state changes are drawn again. */
  readonly picked: Picked;
  readonly dayEvents: readonly CalendarEvent[];
  readonly dayTasks: readonly Task[];
  readonly daySessions: readonly TaskSession[];
  readonly dayPreviews: readonly Preview[];
  readonly eventColor: ScheduleEvents['colorOf'];
  readonly isDismissed: ScheduleEvents['isDismissed'];
  readonly taskColor: ScheduleTaskData['colorOf'];
  readonly worked: ScheduleTaskData['worked'];
  /** Whether keys reach the cell's day and chips: not in a month drawn ahead, out of sight. */
  readonly reachable: boolean;
}

const MonthCell = memo(function MonthCell(props: CellProps) {
  const { day, inMonth, fit, isToday, isPast, selected, weekNumbers, picked, dayEvents, dayTasks, daySessions, dayPreviews, eventColor, isDismissed, taskColor, worked, reachable } = props;
  const over = useDragOver(day);
  // A busy day holds far more than its cell shows: only the shown chips are made.
  const { take, extra } = fitChips([dayEvents.length, dayTasks.length, daySessions.length, dayPreviews.length], fit);
  const [events = 0, tasks = 0, sessions = 0, previews = 0] = take;
  // Picking an item or a day draws the cell again, but its chips stay as they were made.
  const chips = useMemo(
    () => cellChips({ day, events: dayEvents, tasks: dayTasks, sessions: daySessions, previews: dayPreviews, take: [events, tasks, sessions, previews], eventColor, isDismissed, taskColor, worked }),
    [day, dayEvents, dayTasks, daySessions, dayPreviews, events, tasks, sessions, previews, eventColor, isDismissed, taskColor, worked],
  );
  const dayNumber = Number(day.slice(8));
  const classes = ['sched-cell', !inMonth && 'sched-cell--other', isToday && 'sched-cell--today', isPast && 'sched-cell--past', selected && 'sched-cell--selected', over && 'sched-cell--over'].filter(
    Boolean,
  );
  // Clicks, keys, the menu and drags are handled once for the whole grid (see MonthView).
  return (
    <div role="gridcell" className={classes.join(' ')} data-drop-target={day} aria-selected={selected}>
      <div className="sched-cell__head">
        <button type="button" className="sched-cell__day" aria-label={formatDateLong(day)} aria-pressed={selected} tabIndex={reachable ? undefined : -1}>
          {dayNumber === 1 ? formatDayMonth(day) : dayNumber}
        </button>
        {weekNumbers && weekdayOf(day) === 1 && <span className="sched-cell__week">{t('schedule.weekNumber', { week: isoWeek(day).week })}</span>}
      </div>
      <div className="sched-cell__items">
        {/* Chips keyed by their place in the cell, all one element kind: when the day's items change they are rewritten where they stand. */}
        {chips.map((chip, place) => (
          <MonthChipView key={place} chip={chip} selected={chipSelected(chip, picked)} reachable={reachable} />
        ))}
        {extra > 0 && <span className="sched-cell__more">{t('common.more', { extra })}</span>}
      </div>
    </div>
  );
});

/**
 * The chip element for a record; its data attributes tell the grid's handlers what it acts on.
 * It subscribes to nothing: the grid reads the picked items once and says whether it is one.
 */
const MonthChipView = memo(function MonthChipView({ chip, selected, reachable }: { readonly chip: MonthChip; readonly selected: boolean; readonly reachable: boolean }) {
  // The task's dot and the repeat mark are drawn by the chip's own boxes before and after its
  // text (see the styles), so a chip is two or three elements and a switch inserts none for them.
  const classes = [
    'sched-item sched-item--chip',
    `sched-item--${chip.kind}`,
    ...chip.states.map((state) => `sched-item--${state}`),
    ...(chip.mark ? [`sched-item--mark-${chip.mark}`] : []),
    ...(selected ? ['sched-item--selected'] : []),
  ];
  return (
    <div
      role="button"
      tabIndex={reachable ? 0 : -1}
      className={classes.join(' ')}
      style={itemColorStyle(chip.color)}
      aria-pressed={chip.kind === 'preview' ? undefined : selected}
      aria-label={chip.label}
      data-kind={chip.kind}
      data-task={chip.taskId ?? undefined}
      data-event={chip.eventKey ?? undefined}
      data-drag={chip.dragId ?? undefined}
      data-session={chip.sessionId ?? undefined}
      data-occurrence={chip.occurrence ?? undefined}
    >
      <span className="sched-item__title">{chip.title}</span>
      {chip.time && <span className="sched-item__time">{chip.time}</span>}
    </div>
  );
});

/** The chip an event on the grid came from, if any. */
const chipOf = (e: { readonly target: EventTarget | null }): HTMLElement | null => (e.target instanceof Element ? e.target.closest<HTMLElement>('.sched-item[data-kind]') : null);

/** Selects a task, session or event chip, or opens a coming repeat's menu for its day. */
function activateChip(chip: HTMLElement, x: number, y: number): void {
  const { kind, task, event, occurrence } = chip.dataset;
  if (kind === 'event' && event) toggleEventSelection(event);
  else if (kind === 'preview' && task) openTaskMenu(task, x, y, { occurrence: occurrence ?? null });
  else if (task) toggleTaskSelection(task);
}

/** The task's menu for a chip at a point; false for an event, which keeps the usual menu. */
function chipMenu(chip: HTMLElement, x: number, y: number): boolean {
  const { task, session, occurrence } = chip.dataset;
  if (!task) return false;
  openTaskMenu(task, x, y, { ...(session && { sessionId: session }), ...(occurrence && { occurrence }) });
  return true;
}

/** The handlers the whole grid shares: a chip is pressed, keyed, opened or dragged; a day elsewhere in its cell is picked. */
function gridHandlers(onToggle: (day: string) => void, dragHandle: (id: string, title: string) => DragHandlers) {
  // The ghost carries the title the chip shows.
  const drag = (chip: HTMLElement | null) => {
    const id = chip?.dataset.drag;
    return id ? dragHandle(id, chip.querySelector('.sched-item__title')?.textContent ?? '') : null;
  };
  return {
    onClick(e: MouseEvent) {
      const chip = chipOf(e);
      if (chip) return activateChip(chip, e.clientX, e.clientY);
      const day = e.target instanceof Element ? e.target.closest<HTMLElement>('[role="gridcell"]')?.dataset.dropTarget : undefined;
      if (day) onToggle(day);
    },
    onKeyDown(e: KeyboardEvent<HTMLElement>) {
      const chip = chipOf(e);
      if (!chip || (e.key !== 'Enter' && e.key !== ' ')) return;
      e.preventDefault();
      const box = chip.getBoundingClientRect();
      activateChip(chip, box.left, box.bottom);
    },
    onContextMenu(e: MouseEvent) {
      const chip = chipOf(e);
      if (chip && chipMenu(chip, e.clientX, e.clientY)) e.preventDefault();
    },
    onPointerDown(e: PointerEvent<HTMLElement>) {
      drag(chipOf(e))?.onPointerDown(e);
    },
    onDragStart(e: DragEvent) {
      drag(chipOf(e))?.onDragStart(e);
    },
  };
}

/** Six weeks of a month, each day with as many chips as its cell fits. */
export const MonthView = memo(function MonthView({ year, month, days, weekNumbers, today, selectedDay, onToggleDay, tasks, events, dragHandle, shown = true }: MonthViewProps) {
  const [grid, { fit, narrow }] = useCellSize();
  // Keys reach a month's days and chips a frame after it shows and leave them a frame after it goes
  // out of sight: the frame of a step itself only moves two boxes.
  const [reachable, setReachable] = useState(shown);
  useEffect(() => (reachable === shown ? undefined : afterNextFrame(() => setReachable(shown))), [shown, reachable]);
  // A month out of sight follows no picking: only the shown one's chips are drawn again for it.
  const task = useUi((s) => (shown ? s.selectedTaskId : null));
  const event = useCalendar((s) => (shown ? s.selectedEvent : null));
  const picked = useMemo<Picked>(() => ({ task, event }), [task, event]);
  const prefix = `${year}-${String(month).padStart(2, '0')}`;
  const weeks = Array.from({ length: WEEKS_SHOWN }, (_, w) => days.slice(w * 7, w * 7 + 7));
  const handlers = useMemo(() => gridHandlers(onToggleDay, dragHandle), [onToggleDay, dragHandle]);
  return (
    <div className={shown ? 'sched-month' : 'sched-month sched-month--ahead'} role="grid" aria-label={t('schedule.month')} aria-hidden={shown ? undefined : true} {...handlers}>
      <div className="sched-month__heads" role="row">
        {days.slice(0, 7).map((day) => (
          <span key={day} role="columnheader" className="sched-month__head" aria-label={WEEKDAY_LONG[weekdayOf(day)]}>
            {WEEKDAY_SHORT[weekdayOf(day)]}
          </span>
        ))}
      </div>
      <div className={narrow ? 'sched-month__grid sched-month__grid--narrow' : 'sched-month__grid'} ref={grid}>
        {/* Weeks and cells keyed by place: a change of the data updates the grid instead of building it anew. */}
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
                picked={picked}
                dayEvents={events.byDay.get(day) ?? NONE}
                dayTasks={tasks.data.byDay.get(day) ?? NONE}
                daySessions={tasks.sessions.get(day) ?? NONE}
                dayPreviews={tasks.previews.get(day) ?? NONE}
                eventColor={events.colorOf}
                isDismissed={events.isDismissed}
                taskColor={tasks.colorOf}
                worked={tasks.worked}
                reachable={reachable}
              />
            ))}
          </div>
        ))}
      </div>
    </div>
  );
});
