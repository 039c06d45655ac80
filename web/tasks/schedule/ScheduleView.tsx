import { CalendarCheck, ChevronLeft, ChevronRight, PanelRight } from 'lucide-react';
import { useCallback, useMemo, useState } from 'react';
import { t } from '../../i18n';
import { addDays, formatDateShort, formatWeekdayDateLong, formatMonthYear, monthGrid, SETTINGS_ID, startOfWeek, todayStr } from '../../model';
import { DrawerButton, useNow } from '../../shell';
import { store, useVesk } from '../../store';
import { IconButton, useDragDrop, type DropTarget } from '../../ui';
import { TaskMenu } from '../TaskMenu';
import { pagesToDraw, useMonthsAhead, type MonthPage } from './monthsAhead';
import { MonthView } from './MonthView';
import { applySchedulePlan } from './scheduleActions';
import { planScheduleDrop, readScheduleTarget } from './scheduleDrop';
import { SchedulePanel } from './SchedulePanel';
import { HOUR_PX, SNAP_MINUTES } from './scheduleRules';
import { neighbourRanges, shownRange, stepAnchor, type ScheduleMode } from './scheduleRange';
import { useScheduleEvents, useScheduleTasks, useWarmRanges } from './scheduleState';
import { TimeGrid } from './TimeGrid';
import './schedule.css';

const MODES: readonly ScheduleMode[] = ['month', 'week', 'day'];

/** What one step back or on moves: a month, a week or a day. */
const STEP_LABELS: Readonly<Record<ScheduleMode, readonly [string, string]>> = {
  month: ['schedule.previousMonth', 'schedule.nextMonth'],
  week: ['schedule.previousWeek', 'schedule.nextWeek'],
  day: ['schedule.previousDay', 'schedule.nextDay'],
};

function onDrop(id: string, target: DropTarget, copy: boolean): void {
  applySchedulePlan(planScheduleDrop(id, readScheduleTarget(target.target, target.minutes), copy, (taskId) => store.getState().tasks.get(taskId)));
}

/** A planned session goes only onto a day; tasks go anywhere the page draws. */
function accepts(id: string, target: string): boolean {
  const kind = readScheduleTarget(target)?.kind;
  return id.includes('#') ? kind === 'day' : kind !== undefined;
}

/** The calendar page: tasks, planned sessions, repeats and events by month, week or day. */
export function ScheduleView() {
  const now = useNow();
  const today = todayStr(now);
  const weekStartsOn = useVesk((s) => s.settings.get(SETTINGS_ID)?.weekStartsOn ?? 1);
  const weekNumbers = useVesk((s) => s.settings.get(SETTINGS_ID)?.showWeekNumbers === true);
  const [mode, setMode] = useState<ScheduleMode>('month');
  const [monthDay, setMonthDay] = useState(() => `${today.slice(0, 7)}-01`);
  // A day of the shown week: the week itself follows the week-start setting.
  const [weekDay, setWeekDay] = useState(today);
  const [day, setDay] = useState(today);
  const [panelOpen, setPanelOpen] = useState(true);
  const [selectedDay, setSelectedDay] = useState<string | null>(null);
  const weekStart = startOfWeek(weekDay, weekStartsOn);

  const year = Number(monthDay.slice(0, 4));
  const month = Number(monthDay.slice(5, 7));
  const grid = useMemo(() => (mode === 'month' ? monthGrid(year, month, weekStartsOn) : null), [mode, year, month, weekStartsOn]);
  const anchor = mode === 'month' ? monthDay : mode === 'week' ? weekDay : day;
  const { from, to } = shownRange(mode, anchor, weekStartsOn);
  const tasks = useScheduleTasks(from, to, today, now);
  const events = useScheduleEvents(from, to);
  const { dragHandle } = useDragDrop({ hourPx: HOUR_PX, snapMin: SNAP_MINUTES, accepts, onDrop });
  // The ranges a step back or on would show, worked out while the page is idle.
  const neighbours = useMemo(() => neighbourRanges(mode, anchor, weekStartsOn), [mode, anchor, weekStartsOn]);
  const warmers = useMemo(() => [tasks.rangeOf, events.rangeOf], [tasks.rangeOf, events.rangeOf]);
  useWarmRanges(neighbours, warmers);
  const shownPage = useMemo<MonthPage | null>(() => (grid ? { monthDay, weekStartsOn, days: grid, tasks, events } : null), [grid, monthDay, weekStartsOn, tasks, events]);
  const { ahead, keep } = useMonthsAhead(grid ? monthDay : null, weekStartsOn, tasks, events);
  // The month stepped away from stays drawn, out of sight, for a step back.
  const leaveMonth = () => {
    if (shownPage) keep(shownPage);
  };

  const step = (by: number) => {
    leaveMonth();
    if (mode === 'month') setMonthDay(stepAnchor(mode, monthDay, by));
    else if (mode === 'week') setWeekDay(stepAnchor(mode, weekDay, by));
    else setDay(stepAnchor(mode, day, by));
  };
  const goToday = () => {
    leaveMonth();
    setMonthDay(`${today.slice(0, 7)}-01`);
    setWeekDay(today);
    setDay(today);
  };
  const clearDay = useCallback(() => setSelectedDay(null), []);
  const toggleDay = useCallback((d: string) => setSelectedDay((current) => (current === d ? null : d)), []);
  const openDay = useCallback((d: string) => {
    setDay(d);
    setMode('day');
  }, []);
  const heading = mode === 'month' ? formatMonthYear(monthDay) : mode === 'week' ? `${formatDateShort(weekStart)} – ${formatDateShort(addDays(weekStart, 6))}` : formatWeekdayDateLong(day);
  const toPlan = tasks.data.unscheduled.length + tasks.data.overdue.length;
  const [back, on] = STEP_LABELS[mode];

  return (
    <main className={panelOpen ? 'page page--schedule sched sched--panel' : 'page page--schedule sched'} data-page="schedule">
      <header className="sched__header">
        <DrawerButton />
        <h1 className="sched__title">{t('common.calendar')}</h1>
        <div className="sched__nav">
          <IconButton label={t(back)} icon={ChevronLeft} iconSize={18} onClick={() => step(-1)} />
          <button type="button" className="btn sched__today" onClick={goToday}>
            <CalendarCheck className="sched__narrow-icon" size={15} aria-hidden />
            <span className="sched__label">{t('common.today')}</span>
          </button>
          <IconButton label={t(on)} icon={ChevronRight} iconSize={18} onClick={() => step(1)} />
        </div>
        <h2 className="sched__when" aria-live="polite">
          {heading}
        </h2>
        <div className="sched__modes" role="group" aria-label={t('schedule.views')}>
          {MODES.map((m) => (
            <button key={m} type="button" className={m === mode ? 'sched__mode sched__mode--on' : 'sched__mode'} aria-pressed={m === mode} onClick={() => setMode(m)}>
              {t(`schedule.${m}`)}
            </button>
          ))}
        </div>
        <button type="button" className={panelOpen ? 'btn sched__plan sched__plan--on' : 'btn sched__plan'} aria-pressed={panelOpen} onClick={() => setPanelOpen(!panelOpen)}>
          <PanelRight size={15} aria-hidden />
          <span className="sched__label">{t('schedule.toPlan')}</span>
          {toPlan > 0 && <span className="sched__badge">{toPlan}</span>}
        </button>
      </header>
      <div className="sched__body">
        <div className="sched__main">
          {shownPage && (
            <div className="sched-months">
              {pagesToDraw(ahead, shownPage).map((page) => (
                <MonthView
                  key={page.monthDay}
                  shown={page === shownPage}
                  year={Number(page.monthDay.slice(0, 4))}
                  month={Number(page.monthDay.slice(5, 7))}
                  days={page.days}
                  weekNumbers={weekNumbers}
                  today={today}
                  selectedDay={selectedDay}
                  onToggleDay={toggleDay}
                  tasks={page.tasks}
                  events={page.events}
                  dragHandle={dragHandle}
                />
              ))}
            </div>
          )}
          {mode !== 'month' && (
            <TimeGrid
              key={mode === 'week' ? `w${weekStart}` : 'day'}
              days={mode === 'week' ? Array.from({ length: 7 }, (_, i) => addDays(weekStart, i)) : [day]}
              today={today}
              now={now}
              tasks={tasks}
              events={events}
              dragHandle={dragHandle}
              {...(mode === 'week' ? { onOpenDay: openDay } : {})}
            />
          )}
        </div>
        {panelOpen && (
          <SchedulePanel selectedDay={selectedDay} onClearDay={clearDay} unscheduled={tasks.data.unscheduled} overdue={tasks.data.overdue} colorOf={tasks.colorOf} dragHandle={dragHandle} />
        )}
      </div>
      <TaskMenu />
    </main>
  );
}
