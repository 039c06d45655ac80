import { X } from 'lucide-react';
import { useEffect, useState } from 'react';
import { t } from '../../i18n';
import {
  LATER_CHOICES,
  addDays,
  deadlinePace,
  describeDeadline,
  describeDeadlinePace,
  describeLater,
  describeOffset,
  isDeferred,
  laterLabel,
  laterPatch,
  laterToast,
  plannedAfterDeadline,
  type Due,
  type Task,
} from '../../model';
import { allDayOffset, describeAllDayReminder, requestReminderPermission } from '../../reminders';
import { store } from '../../store';
import { ALL_DAY_REMINDER_DAYS, CUSTOM_REMINDER_DAYS, TIMED_REMINDERS, withReminder } from './detailRules';
import { CustomMinutesInput, DateField, Field, IconButton, TimeField } from '../../ui';

const ALL_DAY_AT = '09:00';

function describe(task: Task, minutes: number): string {
  if (task.due?.time) return minutes === 0 ? t('detail.atTime') : describeOffset(minutes);
  return describeAllDayReminder(minutes);
}

/** The reminders of a task with a due: chips, presets and a custom time. */
export function RemindersField({ task, constantOn, mayEdit }: { readonly task: Task; readonly constantOn: boolean; readonly mayEdit: boolean }) {
  const [custom, setCustom] = useState(false);
  const [days, setDays] = useState(1);
  const [time, setTime] = useState(ALL_DAY_AT);
  if (!task.due || (!mayEdit && task.reminders.length === 0)) return null;
  const timed = task.due.time !== null;
  const add = (minutes: number) => {
    setCustom(false);
    if (task.reminders.includes(minutes)) return;
    store.getState().updateTask(task.id, { reminders: withReminder(task.reminders, minutes) });
    // The answer is kept where the reminder banner reads it, so the banner follows at once.
    void requestReminderPermission();
  };
  const presets = timed ? TIMED_REMINDERS : ALL_DAY_REMINDER_DAYS.map((d) => allDayOffset(d, ALL_DAY_AT));
  return (
    <div className="field-row">
      <span className="field-row__label">{t('detail.reminders')}</span>
      {task.reminders.map((minutes) => (
        <span key={minutes} className="chip">
          {describe(task, minutes)}
          <IconButton
            label={t('detail.removeReminder')}
            icon={X}
            small
            iconSize={12}
            onClick={() => store.getState().updateTask(task.id, { reminders: task.reminders.filter((m) => m !== minutes) })}
          />
        </span>
      ))}
      {mayEdit && (
        <select
          aria-label={task.reminders.length > 0 ? t('detail.addReminderMore') : t('detail.addReminder')}
          value=""
          onChange={(e) => (e.target.value === 'custom' ? setCustom(true) : e.target.value !== '' && add(Number(e.target.value)))}
        >
          <option value="">{task.reminders.length > 0 ? t('detail.addReminderMore') : t('detail.addReminder')}</option>
          {presets.map((minutes) => (
            <option key={minutes} value={minutes}>
              {describe(task, minutes)}
            </option>
          ))}
          <option value="custom">{t('detail.custom')}</option>
        </select>
      )}
      {task.reminders.length > 0 && !constantOn && mayEdit && (
        <button
          type="button"
          className="chip"
          aria-pressed={task.keepReminding === true}
          title={t('detail.keepRemindingNote')}
          onClick={() => store.getState().updateTask(task.id, { keepReminding: task.keepReminding ? undefined : true })}
        >
          {t('detail.keepReminding')}
        </button>
      )}
      {custom && timed && <CustomMinutesInput label={t('detail.minutesBefore')} initial={15} onSubmit={add} onCancel={() => setCustom(false)} />}
      {custom && !timed && (
        <span className="field-row">
          <select aria-label={t('detail.daysBefore')} value={days} onChange={(e) => setDays(Number(e.target.value))}>
            {CUSTOM_REMINDER_DAYS.map((d) => (
              <option key={d} value={d}>
                {d === 0 ? t('detail.onTheDay') : t('detail.daysBeforeCount', { count: d })}
              </option>
            ))}
          </select>
          <TimeField aria-label={t('detail.reminderTime')} value={time} onChange={(next) => setTime(next || ALL_DAY_AT)} />
          <button type="button" onClick={() => add(allDayOffset(days, time))}>
            {t('detail.set')}
          </button>
        </span>
      )}
    </div>
  );
}

/** The later shelf of an open task: deferred until a day, or someday. */
export function LaterField({
  task,
  today,
  now,
  showToast,
  openAsk,
  mayEdit,
}: {
  readonly task: Task;
  readonly today: string;
  readonly now: number;
  readonly showToast: (text: string) => void;
  readonly openAsk: number;
  readonly mayEdit: boolean;
}) {
  const [open, setOpen] = useState(false);
  useEffect(() => {
    if (openAsk > 0) setOpen(true);
  }, [openAsk]);
  if (task.status !== 'open') return null;
  const apply = (choice: string | null) => {
    store.getState().updateTask(task.id, laterPatch(choice, today));
    setOpen(false);
    if (choice !== null) showToast(laterToast(choice, today, now));
  };
  const deferred = isDeferred(task, today);
  if (!mayEdit) {
    return deferred ? (
      <div className="field-row">
        <span className="field-row__label">{t('detail.later')}</span>
        <span>{describeLater(task, today, now)}</span>
      </div>
    ) : null;
  }
  return (
    <div className="field-row">
      <span className="field-row__label">{t('detail.later')}</span>
      {deferred && !open ? (
        <>
          <button type="button" className="link-button" onClick={() => setOpen(true)}>
            {describeLater(task, today, now)}
          </button>
          <button type="button" className="link-button" onClick={() => apply(null)}>
            {t('detail.bringBack')}
          </button>
        </>
      ) : open ? (
        <span className="field-row">
          {LATER_CHOICES.map((choice) => (
            <button key={choice} type="button" className="chip" onClick={() => apply(choice)}>
              {laterLabel(choice, today, now)}
            </button>
          ))}
          <DateField aria-label={t('detail.pickDay')} min={addDays(today, 1)} value="" onChange={(day) => day && apply(day)} />
        </span>
      ) : (
        <button type="button" className="link-button" onClick={() => setOpen(true)}>
          {t('detail.putOff')}
        </button>
      )}
    </div>
  );
}

/** The deadline: a day and an optional time, how far off it is and, with pace on, whether the work keeps up. */
export function DeadlineField({ task, today, now, paceOn, mayEdit }: { readonly task: Task; readonly today: string; readonly now: number; readonly paceOn: boolean; readonly mayEdit: boolean }) {
  const deadline = task.deadline;
  if (!deadline) {
    if (!mayEdit) return null;
    return (
      <button type="button" className="link-button" onClick={() => store.getState().updateTask(task.id, { deadline: { date: task.due?.date ?? today, time: null } })}>
        {t('detail.addDeadline')}
      </button>
    );
  }
  const set = (next: Due) => store.getState().updateTask(task.id, { deadline: next });
  // Days left is already in the description; the pace adds to it only for a task with progress.
  const pace = paceOn ? deadlinePace(task, now) : null;
  return (
    <Field label={t('detail.deadline')} control={<DateField value={deadline.date} onChange={(day) => day && set({ ...deadline, date: day })} />} hint={describeDeadline(task, now)}>
      <TimeField aria-label={t('detail.deadlineTime')} value={deadline.time ?? ''} onChange={(time) => set({ date: deadline.date, time: time || null })} />
      <IconButton label={t('detail.removeDeadline')} icon={X} small onClick={() => store.getState().updateTask(task.id, { deadline: null })} />
      {paceOn && plannedAfterDeadline(task) && <span className="hint hint--warn">{t('today.plannedAfter')}</span>}
      {pace && pace.lateBy !== undefined && <span className="hint">{describeDeadlinePace(pace)}</span>}
    </Field>
  );
}
