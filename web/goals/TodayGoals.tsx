import { X } from 'lucide-react';
import { t } from '../i18n';
import { SETTINGS_ID } from '../model';
import { uiStore, useNow } from '../shell';
import { store, useVesk } from '../store';
import { IconButton } from '../ui';
import { ResolutionCards } from './ResolutionCards';
import { planYearPrompt } from './yearPlan';
import './goalsPage.css';

/** The offer to plan the coming year, until it is planned or put off. */
export function PlanYearBanner() {
  const now = useNow();
  const goals = useVesk((s) => s.goals);
  const dismissed = useVesk((s) => s.settings.get(SETTINGS_ID)?.planYearDismissed);
  const year = planYearPrompt(goals, typeof dismissed === 'number' ? dismissed : null, now);
  if (year === null) return null;
  return (
    <section className="plan-year" aria-labelledby="plan-year-title">
      <span className="plan-year__text">
        <b id="plan-year-title">{t('goals.plan.title', { year })}</b>
        <span className="hint">{t('goals.plan.prompt')}</span>
      </span>
      <button type="button" className="btn btn--primary" onClick={() => uiStore.getState().openGoals({ year })}>
        {t('goals.plan.planIt')}
      </button>
      <IconButton label={t('goals.plan.notNow')} icon={X} iconSize={14} onClick={() => store.getState().updateSettings({ planYearDismissed: year })} />
    </section>
  );
}

/** What Today shows of resolutions: the year-planning banner, then the cards. */
export function TodayGoals() {
  return (
    <>
      <PlanYearBanner />
      <ResolutionCards />
    </>
  );
}
