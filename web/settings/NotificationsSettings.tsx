import { X } from 'lucide-react';
import { useState } from 'react';
import { t } from '../i18n';
import { describeOffset, MAX_DEFAULT_REMINDERS, WEEKDAY_NARROW, WEEKDAY_LONG, type Settings } from '../model';
import { CONSTANT_REPEAT_COUNTS, CONSTANT_REPEAT_GAPS, repeatGapLabel } from '../reminders';
import { AwayEditor, uiStore, useUi } from '../shell';
import { CustomMinutesInput, IconButton } from '../ui';
import { addableReminders, earlierReminders, SESSION_REMINDER_CHOICES, SUMMARY_TIMES, toggleSummaryDay, toggleSummaryTime, withDefaultReminder } from './notificationRules';
import { SettingBlock, SettingGroup, SettingRow, Switch } from './rows';
import { MinutesChoice } from './MinutesChoice';
import { updateSettings, useSettings } from './useSettings';
import './calendarSettings.css';

function RemindersGroup({ settings }: { readonly settings: Settings }) {
  const onDevice = useUi((s) => s.notifyOnThisDevice);
  const constant = settings.constantReminder;
  return (
    <SettingGroup title={t('notifications.reminders')}>
      <SettingRow label={t('notifications.showOnThisDevice')} toggle>
        <Switch checked={onDevice} onChange={(on) => uiStore.getState().setNotifyOnThisDevice(on)} />
      </SettingRow>
      <SettingRow label={t('notifications.remindersEverywhere')} toggle>
        <Switch checked={settings.remindersEnabled} onChange={(on) => updateSettings({ remindersEnabled: on })} />
      </SettingRow>
      <SettingRow label={t('notifications.keepReminding')} toggle>
        <Switch checked={constant.enabled} onChange={(on) => updateSettings({ constantReminder: { ...constant, enabled: on } })} />
      </SettingRow>
      {constant.enabled && (
        <SettingBlock more>
          <label className="settings__inline">
            {t('notifications.every')}
            <select className="field field--small" value={constant.everyMinutes} onChange={(e) => updateSettings({ constantReminder: { ...constant, everyMinutes: Number(e.target.value) } })}>
              {CONSTANT_REPEAT_GAPS.map((gap) => (
                <option key={gap} value={gap}>
                  {repeatGapLabel(gap)}
                </option>
              ))}
            </select>
          </label>
          <label className="settings__inline">
            {t('notifications.upTo')}
            <select className="field field--small" value={constant.repeats} onChange={(e) => updateSettings({ constantReminder: { ...constant, repeats: Number(e.target.value) } })}>
              {CONSTANT_REPEAT_COUNTS.map((count) => (
                <option key={count} value={count}>
                  {t('notifications.times', { count })}
                </option>
              ))}
            </select>
          </label>
        </SettingBlock>
      )}
      <SettingRow label={t('notifications.beforeEachSession')}>
        <MinutesChoice
          label={t('notifications.beforeEachSession')}
          choices={SESSION_REMINDER_CHOICES}
          value={settings.sessionReminderMinutes}
          onChange={(m) => updateSettings({ sessionReminderMinutes: m })}
        />
      </SettingRow>
    </SettingGroup>
  );
}

function DefaultRemindersGroup({ settings }: { readonly settings: Settings }) {
  const [custom, setCustom] = useState(false);
  const defaults = settings.defaultReminders;
  const atTime = defaults.includes(0);
  const earlier = earlierReminders(defaults);
  const addable = addableReminders(defaults);
  const add = (minutes: number) => {
    setCustom(false);
    // The minutes field takes only 0 to a week; 0 is the switch above, and a time set already stays once.
    const next = withDefaultReminder(defaults, minutes);
    if (next) updateSettings({ defaultReminders: next });
  };
  return (
    <SettingGroup title={t('notifications.whatANewTaskStartsWith')}>
      <SettingRow label={t('notifications.remindAtTheTime')} toggle>
        <Switch
          checked={atTime}
          disabled={!atTime && defaults.length >= MAX_DEFAULT_REMINDERS}
          onChange={(on) => updateSettings({ defaultReminders: on ? [...defaults, 0].sort((a, b) => b - a) : defaults.filter((m) => m !== 0) })}
        />
      </SettingRow>
      <SettingBlock more>
        {earlier.length > 0 && (
          <ul className="settings__chips" aria-label={t('notifications.whatANewTaskStartsWith')}>
            {earlier.map((m) => (
              <li key={m} className="chip">
                {describeOffset(m)}
                <IconButton
                  label={t('notifications.removeReminder', { when: describeOffset(m) })}
                  icon={X}
                  small
                  iconSize={12}
                  onClick={() => updateSettings({ defaultReminders: defaults.filter((x) => x !== m) })}
                />
              </li>
            ))}
          </ul>
        )}
        {defaults.length >= MAX_DEFAULT_REMINDERS ? (
          <p className="setting-row__hint">{t('notifications.theMost')}</p>
        ) : (
          <select
            className="field field--small"
            aria-label={t('notifications.addEarlier')}
            value=""
            onChange={(e) => (e.target.value === 'custom' ? setCustom(true) : e.target.value !== '' && add(Number(e.target.value)))}
          >
            <option value="">{t('notifications.addEarlier')}</option>
            {addable.map((m) => (
              <option key={m} value={m}>
                {describeOffset(m)}
              </option>
            ))}
            <option value="custom">{t('notifications.custom')}</option>
          </select>
        )}
        {custom && <CustomMinutesInput label={t('detail.minutesBefore')} initial={20} onSubmit={add} onCancel={() => setCustom(false)} />}
      </SettingBlock>
    </SettingGroup>
  );
}

function SummariesGroup({ settings }: { readonly settings: Settings }) {
  const agenda = settings.dailyAgenda;
  const set = (patch: Partial<Settings['dailyAgenda']>) => updateSettings({ dailyAgenda: { ...agenda, ...patch } });
  return (
    <SettingGroup title={t('notifications.summaries')}>
      <SettingRow label={t('notifications.dailySummary')} toggle>
        <Switch checked={agenda.enabled} onChange={(on) => set({ enabled: on })} />
      </SettingRow>
      {agenda.enabled && (
        <>
          <SettingBlock more>
            <div className="settings__chips" role="group" aria-label={t('notifications.summaryTimes')}>
              {SUMMARY_TIMES.map((time) => {
                const on = agenda.times.includes(time);
                const last = on && agenda.times.length === 1;
                return (
                  <button
                    key={time}
                    type="button"
                    className={on ? 'chip chip--on' : 'chip'}
                    aria-pressed={on}
                    aria-disabled={last || undefined}
                    title={last ? t('notifications.lastTimeStays') : undefined}
                    onClick={() => set({ times: toggleSummaryTime(agenda.times, time) })}
                  >
                    {time}
                  </button>
                );
              })}
            </div>
            <div className="settings__chips" role="group" aria-label={t('notifications.summaryDays')}>
              {[0, 1, 2, 3, 4, 5, 6].map((day) => {
                const on = agenda.weekdays.includes(day);
                return (
                  <button
                    key={day}
                    type="button"
                    className={on ? 'chip chip--on chip--round' : 'chip chip--round'}
                    aria-pressed={on}
                    aria-label={WEEKDAY_LONG[day]}
                    onClick={() => set({ weekdays: toggleSummaryDay(agenda.weekdays, day) })}
                  >
                    {WEEKDAY_NARROW[day]}
                  </button>
                );
              })}
            </div>
          </SettingBlock>
          <SettingRow label={t('notifications.countOverdue')} toggle>
            <Switch checked={agenda.includeOverdue} onChange={(on) => set({ includeOverdue: on })} />
          </SettingRow>
          <SettingRow label={t('notifications.countNoTime')} toggle>
            <Switch checked={agenda.includeAllDay} onChange={(on) => set({ includeAllDay: on })} />
          </SettingRow>
        </>
      )}
      <SettingRow label={t('notifications.paceNote')} toggle>
        <Switch checked={settings.paceNote} onChange={(on) => updateSettings({ paceNote: on })} />
      </SettingRow>
    </SettingGroup>
  );
}

/** Reminders, what a new task starts with, the summaries and time away. */
export function NotificationsSettings() {
  const settings = useSettings();
  return (
    <div className="settings__page">
      <RemindersGroup settings={settings} />
      <DefaultRemindersGroup settings={settings} />
      <SummariesGroup settings={settings} />
      <SettingGroup title={t('notifications.away')} note={t('away.what')}>
        <SettingBlock>
          <AwayEditor />
        </SettingBlock>
      </SettingGroup>
    </div>
  );
}
