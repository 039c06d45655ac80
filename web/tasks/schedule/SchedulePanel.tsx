import { ChevronDown, ChevronRight, X } from 'lucide-react';
import { memo, useMemo, useState } from 'react';
import { isMac } from '../../desktop';
import { SmartInput, type SmartInputHost } from '../../entry';
import { t } from '../../i18n';
import { formatDateLong, formatDateShort, SETTINGS_ID, type List, type Task } from '../../model';
import { setFeedEnabled, setMirrorHidden, useCalendar } from '../../reminders';
import { uiStore, useUi } from '../../shell';
import { store, useVesk } from '../../store';
import { IconButton, useDragOver, type DragHandlers } from '../../ui';
import { TaskItem } from './ScheduleItems';
import { INBOX_SOURCE } from './scheduleData';

const ALL_VIEW = { kind: 'smart', id: 'all' } as const;

function Check({ label, checked, onChange, color }: { readonly label: string; readonly checked: boolean; readonly onChange: (on: boolean) => void; readonly color?: string | null }) {
  return (
    <label className="sched-filter__row">
      <input type="checkbox" checked={checked} onChange={(e) => onChange(e.target.checked)} />
      <span className="sched-filter__swatch" style={color ? { background: color } : undefined} aria-hidden />
      <span className="sched-filter__name">{label}</span>
    </label>
  );
}

function ListFilter({ lists }: { readonly lists: readonly List[] }) {
  const [open, setOpen] = useState(false);
  const hidden = useUi((s) => s.calendarHidden);
  const showDone = useVesk((s) => s.settings.get(SETTINGS_ID)?.calendarShowsDone === true);
  const feeds = useCalendar((s) => s.feeds);
  const mirrors = useCalendar((s) => s.mirrors);
  const hiddenMirrors = useCalendar((s) => s.hiddenMirrors);
  const eventsOn = useCalendar((s) => s.showInSchedule);
  const sources = [{ id: INBOX_SOURCE, name: t('common.inbox'), color: null as string | null }, ...lists.map((l) => ({ id: l.id, name: l.name, color: l.color }))];
  const shown = sources.filter((s) => !hidden.includes(s.id)).length;
  const toggle = uiStore.getState().toggleCalendarSource;
  return (
    <section className="sched-panel__box sched-filter">
      <button type="button" className="sched-filter__summary" aria-expanded={open} onClick={() => setOpen(!open)}>
        {open ? <ChevronDown size={14} aria-hidden /> : <ChevronRight size={14} aria-hidden />}
        {t('schedule.showingLists', { shown, count: sources.length })}
        {!open && shown < sources.length && <span className="sched-filter__edit"> · {t('schedule.edit')}</span>}
      </button>
      <label className="sched-filter__row">
        <input type="checkbox" checked={showDone} onChange={(e) => store.getState().updateSettings({ calendarShowsDone: e.target.checked })} />
        <span className="sched-filter__name">{t('schedule.showCompleted')}</span>
      </label>
      {open && (
        <>
          {sources.map((s) => (
            <Check key={s.id} label={s.name} color={s.color} checked={!hidden.includes(s.id)} onChange={(on) => toggle(s.id, !on)} />
          ))}
          {feeds.map((f) => (
            <Check key={f.id} label={f.name} color={f.color} checked={f.enabled && eventsOn} onChange={(on) => setFeedEnabled(f.id, on)} />
          ))}
          {mirrors.map((m) => (
            <Check key={m.id} label={`${m.name} · ${m.deviceName}`} color={m.color} checked={!hiddenMirrors.includes(m.id) && eventsOn} onChange={(on) => setMirrorHidden(m.id, !on)} />
          ))}
          <p className="sched-panel__hint">{t('schedule.untickListToHideItsTasks')}</p>
        </>
      )}
    </section>
  );
}

function TaskBox({
  title,
  tasks,
  target,
  empty,
  colorOf,
  dragHandle,
}: {
  readonly title: string;
  readonly tasks: readonly Task[];
  readonly target?: string;
  readonly empty?: string;
  readonly colorOf: (task: Task) => string;
  readonly dragHandle: (id: string, title: string) => DragHandlers;
}) {
  const over = useDragOver(target);
  if (!target && tasks.length === 0) return null;
  return (
    <section className={over ? 'sched-panel__box sched-panel__drop sched-panel__drop--over' : 'sched-panel__box sched-panel__drop'} data-drop-target={target} aria-label={title}>
      <h3 className="sched-panel__title">
        {title} <span className="sched-panel__count">{tasks.length}</span>
      </h3>
      {tasks.length === 0 && empty && <p className="sched-panel__hint">{empty}</p>}
      <div className="sched-panel__tasks">
        {tasks.map((task) => (
          <TaskItem key={task.id} task={task} shape="row" color={colorOf(task)} drag={dragHandle(task.id, task.title)} />
        ))}
      </div>
    </section>
  );
}

export interface SchedulePanelProps {
  readonly selectedDay: string | null;
  readonly onClearDay: () => void;
  readonly unscheduled: readonly Task[];
  readonly overdue: readonly Task[];
  readonly colorOf: (task: Task) => string;
  readonly dragHandle: (id: string, title: string) => DragHandlers;
}

/**
 * "To plan": the list filter, the add field, the tasks without a date and the overdue ones. Its
 * rows change with the tasks only, so turning the month or picking a day leaves them as they are.
 */
export const SchedulePanel = memo(function SchedulePanel({ selectedDay, onClearDay, unscheduled, overdue, colorOf, dragHandle }: SchedulePanelProps) {
  const listMap = useVesk((s) => s.lists);
  const lists = useMemo(() => [...listMap.values()].filter((l) => !l.deleted && !l.archived).sort((a, b) => a.sortOrder - b.sortOrder), [listMap]);
  const focusNonce = useUi((s) => s.quickAddFocusNonce);
  const host: SmartInputHost = useMemo(
    () => ({ focusNonce, showToast: (text, action) => uiStore.getState().showToast(text, action), openTask: (id) => uiStore.getState().selectTask(id) }),
    [focusNonce],
  );
  return (
    <aside className="sched-panel" aria-label={t('schedule.toPlan')}>
      <ListFilter lists={lists} />
      <section className="sched-panel__box">
        <SmartInput
          view={ALL_VIEW}
          defaultDue={selectedDay ? { date: selectedDay, time: null } : null}
          placeholder={selectedDay ? t('schedule.addFor', { date: formatDateShort(selectedDay) }) : t('schedule.addATask')}
          label={t('schedule.addATask')}
          short
          host={host}
        />
        {selectedDay && (
          <p className="sched-panel__note">
            {t('schedule.newTasksGoTo', { date: formatDateLong(selectedDay) })}
            <IconButton label={t('schedule.clearDay')} icon={X} small iconSize={12} onClick={onClearDay} />
          </p>
        )}
      </section>
      <TaskBox title={t('schedule.unscheduled')} tasks={unscheduled} target="none" empty={t('schedule.dropATaskHere')} colorOf={colorOf} dragHandle={dragHandle} />
      <TaskBox title={t('schedule.overdue')} tasks={overdue} colorOf={colorOf} dragHandle={dragHandle} />
      <p className="sched-panel__hint">{t('schedule.dragTasksOntoADayTo', { key: isMac() ? '⌘' : 'Ctrl' })}</p>
    </aside>
  );
});
