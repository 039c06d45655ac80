import type { ReactNode } from 'react';
import { t } from '../i18n';
import { REVIEW_SECTIONS, type MonthlyReview, type ReviewExport, type WeeklyReview } from '../model';
import { uiStore } from '../shell';
import { store, useVesk } from '../store';
import { TimeField } from '../ui';
import { settingsOf } from './compute';
import { reviewSectionLabel } from './exportText';
import { describeMonthReviewSchedule, describeReviewSchedule, ordinal, weekdayName } from './scheduleText';

const pad = (n: number) => String(n).padStart(2, '0');

function Group({ title, note, children }: { readonly title?: string; readonly note?: ReactNode; readonly children: ReactNode }) {
  return (
    <section className="setting-group">
      {title && <h3 className="setting-group__title">{title}</h3>}
      <div className="setting-group__card">{children}</div>
      {note && <p className="setting-group__note">{note}</p>}
    </section>
  );
}

function SwitchRow({ label, hint, checked, onChange }: { readonly label: string; readonly hint?: string; readonly checked: boolean; readonly onChange: (on: boolean) => void }) {
  return (
    <label className="setting-row setting-row--toggle">
      <span className="setting-row__text">
        <span className="setting-row__label">{label}</span>
        {hint && <span className="setting-row__hint">{hint}</span>}
      </span>
      <input type="checkbox" role="switch" className="switch" checked={checked} onChange={(e) => onChange(e.target.checked)} />
    </label>
  );
}

function ControlRow({ label, children }: { readonly label: string; readonly children: ReactNode }) {
  return (
    <div className="setting-row">
      <span className="setting-row__text">
        <span className="setting-row__label">{label}</span>
      </span>
      <div className="setting-row__control">{children}</div>
    </div>
  );
}

function TimeInput({ label, hour, minute, onChange }: { readonly label: string; readonly hour: number; readonly minute: number; readonly onChange: (hour: number, minute: number) => void }) {
  return (
    <TimeField
      aria-label={label}
      value={`${pad(hour)}:${pad(minute)}`}
      onChange={(time) => {
        const m = /^(\d{2}):(\d{2})$/.exec(time);
        if (m) onChange(Number(m[1]), Number(m[2]));
      }}
    />
  );
}

/** When the weekly and monthly reviews are offered, and what an exported review holds. */
export function ReviewSettingsPage() {
  const stored = useVesk((s) => s.settings);
  const settings = settingsOf({ settings: stored });
  const weekly = settings.weeklyReview;
  const monthly = settings.monthlyReview;
  const setWeekly = (patch: Partial<WeeklyReview>) => store.getState().updateSettings({ weeklyReview: { ...weekly, ...patch } });
  const setMonthly = (patch: Partial<MonthlyReview>) => store.getState().updateSettings({ monthlyReview: { ...monthly, ...patch } });
  const setExport = (patch: Partial<ReviewExport>) => store.getState().updateSettings({ reviewExport: { ...settings.reviewExport, ...patch } });
  return (
    <div className="review-settings">
      <Group note={weekly.enabled ? t('review.offeredInZone', { reviewSchedule: describeReviewSchedule(weekly) }) : t('review.staysAvailable')}>
        <SwitchRow label={t('review.weeklyReview')} hint={t('review.weeklyHint')} checked={weekly.enabled} onChange={(enabled) => setWeekly({ enabled })} />
        {weekly.enabled && (
          <>
            <ControlRow label={t('review.weekday')}>
              <select aria-label={t('review.weekday')} value={weekly.weekday} onChange={(e) => setWeekly({ weekday: Number(e.target.value) })}>
                {[1, 2, 3, 4, 5, 6, 0].map((d) => (
                  <option key={d} value={d}>
                    {weekdayName(d)}
                  </option>
                ))}
              </select>
            </ControlRow>
            <ControlRow label={t('review.time')}>
              <TimeInput label={t('review.weeklyTime')} hour={weekly.hour} minute={weekly.minute} onChange={(hour, minute) => setWeekly({ hour, minute })} />
            </ControlRow>
          </>
        )}
      </Group>
      <Group note={`${monthly.enabled ? t('review.monthOffered', { monthReviewSchedule: describeMonthReviewSchedule(monthly) }) : t('review.monthStaysThere')} ${t('review.stopsAt28')}`}>
        <SwitchRow label={t('review.monthlyReview')} checked={monthly.enabled} onChange={(enabled) => setMonthly({ enabled })} />
        {monthly.enabled && (
          <>
            <ControlRow label={t('review.day')}>
              <select aria-label={t('review.day')} value={Math.min(28, Math.max(1, monthly.day))} onChange={(e) => setMonthly({ day: Number(e.target.value) })}>
                {Array.from({ length: 28 }, (_, i) => i + 1).map((d) => (
                  <option key={d} value={d}>
                    {ordinal(d)}
                  </option>
                ))}
              </select>
            </ControlRow>
            <ControlRow label={t('review.time')}>
              <TimeInput label={t('review.monthlyTime')} hour={monthly.hour} minute={monthly.minute} onChange={(hour, minute) => setMonthly({ hour, minute })} />
            </ControlRow>
          </>
        )}
      </Group>
      <p>
        <button
          type="button"
          className="btn"
          onClick={() => {
            uiStore.getState().setPage('review');
            uiStore.getState().setSettingsOpen(false);
          }}
        >
          {t('review.openNow')}
        </button>
      </p>
      <Group title={t('review.exportedReview')}>
        <SwitchRow label={t('review.yourName')} checked={settings.reviewExport.name} onChange={(name) => setExport({ name })} />
        <SwitchRow label={t('review.stat.xp')} checked={settings.reviewExport.xp} onChange={(xp) => setExport({ xp })} />
        {REVIEW_SECTIONS.map((key) => (
          <SwitchRow
            key={key}
            label={reviewSectionLabel(key)}
            checked={settings.reviewExport.sections[key] !== false}
            onChange={(on) => setExport({ sections: { ...settings.reviewExport.sections, [key]: on } })}
          />
        ))}
      </Group>
    </div>
  );
}
