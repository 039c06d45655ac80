import { Pause, Play, RotateCcw, SkipForward, Square, Trash2 } from 'lucide-react';
import { useEffect, useState } from 'react';
import { t } from '../i18n';
import { SETTINGS_ID, WEEKDAY_SHORT, addDays, focusSessionMinutes, formatDayMonth, formatMinutes, localeTag, toDateStr, weekdayOf } from '../model';
import { DrawerButton, ask } from '../shell';
import { store, useVesk } from '../store';
import { AMBIENT_HINT, AMBIENT_LABEL, FOCUS_KIND_LABEL, askNotificationRight, focusTimer, useFocusTimer } from './focusApp';
import { focusByGroup, focusStats, formatClock, type FocusGroup } from './focusStats';
import { TaskChoice } from './TaskChoice';
import { AMBIENT_SOUNDS, FOCUS_PHASES, type FocusSettings } from './focusTimer';
import { Stepper } from './Stepper';
import './habits.css';
import './focus.css';
import { IconButton } from '../ui';

const RADIUS = 112;
const CIRCUMFERENCE = 2 * Math.PI * RADIUS;
const GROUPS_SHOWN = 6;
const RECENT_SHOWN = 12;

function Ring() {
  const status = useFocusTimer((s) => s.status);
  const phase = useFocusTimer((s) => s.phase);
  useFocusTimer((s) => s.now);
  const state = focusTimer.getState();
  const progress = Math.min(1, Math.max(0, state.progress()));
  return (
    <div className="focus-ring">
      <svg viewBox="0 0 260 260" width="260" height="260" aria-hidden>
        <circle className="focus-ring__track" cx="130" cy="130" r={RADIUS} />
        <circle
          className={`focus-ring__arc focus-ring__arc--${phase}`}
          cx="130"
          cy="130"
          r={RADIUS}
          strokeDasharray={CIRCUMFERENCE}
          strokeDashoffset={CIRCUMFERENCE * (1 - progress)}
          transform="rotate(-90 130 130)"
        />
      </svg>
      <div className="focus-ring__text" role="timer" aria-live="off">
        <span className="focus-ring__time">{formatClock(state.remaining())}</span>
        <span className="focus-ring__label">{status === 'paused' ? t('focus.paused') : t(FOCUS_KIND_LABEL[phase])}</span>
      </div>
    </div>
  );
}

function Controls() {
  const status = useFocusTimer((s) => s.status);
  const phase = useFocusTimer((s) => s.phase);
  const settings = useFocusTimer((s) => s.settings);
  const locked = useFocusTimer((s) => s.locked());
  const timer = focusTimer.getState();
  const lockTitle = locked ? t('focus.strictModeSeeThisIntervalThrough') : undefined;
  const mainLabel = status === 'running' ? t('focus.pause') : status === 'paused' ? t('focus.resume') : t('focus.start');
  return (
    <>
      <div className="focus-controls">
        <IconButton
          label={t('focus.reset')}
          tooltip={lockTitle ?? t('focus.reset')}
          icon={RotateCcw}
          iconSize={20}
          className="focus-controls__side"
          disabled={status === 'idle' || locked}
          onClick={() => timer.reset()}
        />
        <button type="button" className="btn btn--primary focus-controls__main" title={lockTitle} disabled={locked} onClick={() => timer.toggle()}>
          {status === 'running' ? <Pause size={18} aria-hidden /> : <Play size={18} aria-hidden />}
          {mainLabel}
        </button>
        <IconButton label={t('focus.skip')} tooltip={lockTitle ?? t('focus.skip')} icon={SkipForward} iconSize={20} className="focus-controls__side" disabled={locked} onClick={() => timer.skip()} />
        <button type="button" className="btn focus-controls__stop" title={lockTitle} disabled={status === 'idle' || locked} onClick={() => timer.stop()}>
          <Square size={14} aria-hidden />
          {t('focus.endEarly')}
        </button>
      </div>
      {locked && <p className="focus-note small">{t('focus.strictModeNote')}</p>}
      {status === 'running' && phase === 'focus' && settings.ambient !== 'off' && (
        <button type="button" className="habit-link" onClick={() => timer.updateSettings({ ambient: 'off' })}>
          {t('focus.turnTheSoundOff')}
        </button>
      )}
    </>
  );
}

function Toggle({ label, hint, checked, onChange }: { readonly label: string; readonly hint?: string; readonly checked: boolean; readonly onChange: (on: boolean) => void }) {
  return (
    <label className="focus-toggle">
      <input type="checkbox" role="switch" checked={checked} onChange={(e) => onChange(e.target.checked)} />
      <span>
        {label}
        {hint && <span className="focus-toggle__hint small">{hint}</span>}
      </span>
    </label>
  );
}

async function setStrict(on: boolean): Promise<void> {
  if (on) {
    const answer = await ask({ title: t('focus.turnOnStrictMode'), message: t('focus.aFocusIntervalCannotBePaused'), confirmLabel: t('focus.turnOn') });
    if (answer === false) return;
  }
  focusTimer.getState().updateSettings({ strict: on });
}

function SettingsPanel() {
  const s = useFocusTimer((state) => state.settings);
  const update = (patch: Partial<FocusSettings>) => focusTimer.getState().updateSettings(patch);
  const min = t('focus.minSuffix');
  return (
    <div className="focus-settings">
      <div className="focus-settings__steppers">
        <span className="focus-label">{t('common.focus')}</span>
        <Stepper label={t('common.focus')} value={s.focusMinutes} min={5} max={120} step={5} suffix={min} onChange={(focusMinutes) => update({ focusMinutes })} />
        <span className="focus-label">{t('common.shortBreak')}</span>
        <Stepper label={t('common.shortBreak')} value={s.shortBreakMinutes} min={1} max={30} suffix={min} onChange={(shortBreakMinutes) => update({ shortBreakMinutes })} />
        <span className="focus-label">{t('common.longBreak')}</span>
        <Stepper label={t('common.longBreak')} value={s.longBreakMinutes} min={5} max={60} step={5} suffix={min} onChange={(longBreakMinutes) => update({ longBreakMinutes })} />
        <span className="focus-label">{t('focus.longBreakEvery')}</span>
        <Stepper label={t('focus.longBreakEvery')} value={s.longBreakEvery} min={2} max={8} suffix={t('focus.sessionsSuffix')} onChange={(longBreakEvery) => update({ longBreakEvery })} />
      </div>
      <Toggle label={t('focus.autoStartBreaks')} checked={s.autoStartBreaks} onChange={(autoStartBreaks) => update({ autoStartBreaks })} />
      <Toggle label={t('focus.autoStartNextFocus')} checked={s.autoStartFocus} onChange={(autoStartFocus) => update({ autoStartFocus })} />
      <Toggle label={t('focus.sound')} checked={s.sound} onChange={(sound) => update({ sound })} />
      <Toggle label={t('focus.keepRingingUntilImBack')} hint={t('focus.keepRingingHint')} checked={s.ringUntilBack} onChange={(ringUntilBack) => update({ ringUntilBack })} />
      <Toggle label={t('focus.strictMode')} hint={t('focus.strictModeHint')} checked={s.strict} onChange={(on) => void setStrict(on)} />
      <label className="focus-ambient">
        <span className="focus-label">{t('focus.backgroundSound')}</span>
        <select className="field" value={s.ambient} onChange={(e) => update({ ambient: e.target.value as FocusSettings['ambient'] })}>
          {AMBIENT_SOUNDS.map((kind) => (
            <option key={kind} value={kind}>
              {t(AMBIENT_LABEL[kind])}
            </option>
          ))}
        </select>
        <span className="focus-toggle__hint small">{t(AMBIENT_HINT[s.ambient])}</span>
      </label>
    </div>
  );
}

function GroupBars({ title, groups, largest, hint }: { readonly title: string; readonly groups: readonly FocusGroup[]; readonly largest: number; readonly hint?: string }) {
  if (groups.length === 0) return null;
  return (
    <div className="focus-groups">
      <h4 className="focus-label">{title}</h4>
      {groups.slice(0, GROUPS_SHOWN).map((g) => (
        <div key={g.key} className="focus-group" title={t('focus.sessionCount', { count: g.sessions })}>
          <span className="focus-group__label">{g.label}</span>
          <span className="focus-group__bar" style={{ width: `${(g.minutes / largest) * 100}%` }} />
          <span className="focus-group__minutes small">{formatMinutes(g.minutes)}</span>
        </div>
      ))}
      {hint && <p className="focus-toggle__hint small">{hint}</p>}
    </div>
  );
}

function formatWhen(at: number): string {
  try {
    return new Intl.DateTimeFormat(localeTag(), { weekday: 'short', hour: 'numeric', minute: '2-digit' }).format(at);
  } catch {
    return new Date(at).toLocaleString();
  }
}

function Side() {
  const sessions = useVesk((s) => s.focusSessions);
  const tasks = useVesk((s) => s.tasks);
  const lists = useVesk((s) => s.lists);
  const firstWeekday = useVesk((s) => {
    const w = s.settings.get(SETTINGS_ID)?.weekStartsOn;
    return typeof w === 'number' && w >= 0 && w <= 6 ? w : 1;
  });
  useFocusTimer((s) => Math.floor(s.now / 60_000));
  const now = Date.now();
  const stats = focusStats(sessions.values(), now, firstWeekday);
  const today = toDateStr(now);
  const groups = focusByGroup(sessions.values(), tasks, lists, { from: addDays(today, -6), to: today });
  const largestGroup = Math.max(1, ...groups.byList.map((g) => g.minutes), ...groups.byTag.map((g) => g.minutes));
  const largestDay = Math.max(1, ...stats.daily.map((d) => d.minutes));
  const recent = [...sessions.values()]
    .filter((s) => !s.deleted && s.kind === 'focus')
    .sort((a, b) => b.startedAt - a.startedAt)
    .slice(0, RECENT_SHOWN);

  return (
    <aside className="focus-side" aria-label={t('focus.history')}>
      <div className="focus-figures">
        <div>
          <strong>{formatMinutes(stats.todayMinutes)}</strong>
          <span className="small">{t('focus.todaySessions', { count: stats.todayCount })}</span>
        </div>
        <div>
          <strong>{formatMinutes(stats.weekMinutes)}</strong>
          <span className="small">{t('focus.thisWeek')}</span>
        </div>
        <div>
          <strong>{formatMinutes(stats.totalMinutes)}</strong>
          <span className="small">{t('focus.allTime')}</span>
        </div>
      </div>
      <div className="focus-days" aria-hidden>
        {stats.daily.map((d) => (
          <div key={d.date} className="focus-days__day" title={t('focus.dayMinutes', { date: formatDayMonth(d.date), minutes: d.minutes })}>
            <span className="focus-days__bar" style={{ height: `${Math.max(3, (d.minutes / largestDay) * 100)}%` }} />
            <span className="focus-days__name small">{WEEKDAY_SHORT[weekdayOf(d.date)]}</span>
          </div>
        ))}
      </div>
      {groups.totalMinutes > 0 && (
        <section>
          <h3 className="focus-side__title">{t('focus.whereTheTimeWent')}</h3>
          <GroupBars title={t('focus.byList')} groups={groups.byList} largest={largestGroup} />
          <GroupBars title={t('focus.byTag')} groups={groups.byTag} largest={largestGroup} hint={t('focus.tagHint')} />
        </section>
      )}
      <section>
        <h3 className="focus-side__title">{t('focus.recentSessions')}</h3>
        {recent.length === 0 ? (
          <p className="focus-toggle__hint">{t('focus.finishedFocusSessionsShowUp')}</p>
        ) : (
          <ul className="focus-recent">
            {recent.map((s) => {
              const task = s.taskId ? tasks.get(s.taskId) : undefined;
              const title = task && !task.deleted ? task.title : t('focus.noTask');
              return (
                <li key={s.id} className="focus-recent__item">
                  <span
                    className={s.completed ? 'focus-recent__dot' : 'focus-recent__dot focus-recent__dot--partial'}
                    aria-label={s.completed ? t('focus.completed') : t('focus.endedEarly')}
                    role="img"
                  />
                  <button type="button" className="focus-recent__text" disabled={!task || task.deleted} onClick={() => task && focusTimer.getState().setTask(task.id)}>
                    <span className="focus-recent__title">{title}</span>
                    <span className="small">{t('focus.sessionLine', { minutes: focusSessionMinutes(s), when: formatWhen(s.startedAt) })}</span>
                  </button>
                  <IconButton label={t('focus.deleteSession')} icon={Trash2} iconSize={15} onClick={() => store.getState().deleteFocusSession(s.id)} />
                </li>
              );
            })}
          </ul>
        )}
      </section>
    </aside>
  );
}

/** The focus page: the timer, its settings and where the focus time went. */
export function FocusView() {
  const status = useFocusTimer((s) => s.status);
  const phase = useFocusTimer((s) => s.phase);
  const cycleCount = useFocusTimer((s) => s.cycleCount);
  const longBreakEvery = useFocusTimer((s) => s.settings.longBreakEvery);
  const [settingsOpen, setSettingsOpen] = useState(false);

  useEffect(() => {
    if (status === 'running') askNotificationRight();
  }, [status]);

  return (
    <main className="page focus-page" data-page="pomodoro">
      <div className="focus-page__main">
        <header className="focus-page__header">
          <DrawerButton />
          <h1>{t('focus.pomodoro')}</h1>
          <span className="focus-page__cycle">{t('focus.untilALongBreak', { cycleCount, longBreakEvery })}</span>
        </header>
        <div className="focus-tabs" role="group" aria-label={t('focus.phase')}>
          {FOCUS_PHASES.map((p) => (
            <button key={p} type="button" className="habit-chip" aria-pressed={p === phase} disabled={status !== 'idle'} onClick={() => focusTimer.getState().setPhase(p)}>
              {t(FOCUS_KIND_LABEL[p])}
            </button>
          ))}
        </div>
        <Ring />
        <TaskChoice />
        <Controls />
        <button type="button" className="habit-link focus-page__settings-link" aria-expanded={settingsOpen} onClick={() => setSettingsOpen(!settingsOpen)}>
          {settingsOpen ? t('focus.hideSettings') : t('focus.timerSettings')}
        </button>
        {settingsOpen && <SettingsPanel />}
      </div>
      <Side />
    </main>
  );
}
