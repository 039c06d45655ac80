import { Bell, CalendarDays, Repeat } from 'lucide-react';
import { t } from '../i18n';
import { describeDueSoon, dueInOtherZone, formatDue, formatTimeRange, isOverdue, SETTINGS_ID, todayStr, type Task } from '../model';
import { store, useVesk } from '../store';
import { DuePicker } from './detail/DuePicker';
import { Popover, useOpenedFrom } from '../ui';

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
  const opened = useOpenedFrom<HTMLButtonElement>();
  const open = opened.at !== null;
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
        type="button"
        className={cls}
        aria-haspopup="dialog"
        aria-expanded={open}
        aria-label={label}
        title={label}
        onPointerDown={(e) => e.stopPropagation()}
        onClick={(e) => {
          e.stopPropagation();
          opened.toggle(e.currentTarget);
        }}
      >
        {quiet ? <CalendarDays size={13} aria-hidden /> : text}
        {marks}
      </button>
      {opened.at && (
        <Popover anchor={opened.at} width={280} placeAgain={[task]} label={t('detail.dueLabel')} onClose={opened.close}>
          <DuePicker
            due={task.due}
            onChange={(due) => store.getState().updateTask(task.id, { due })}
            onPicked={opened.close}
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
