import { useMemo, useState } from 'react';
import { formatNumber, t } from '../i18n';
import { addDays, daysBetween, formatDateLong, formatMinutes, formatTime, isValidDateStr, liveLists, todayStr } from '../model';
import { useNow } from '../shell';
import { DateField } from '../ui';
import { settingsOf } from './compute';
import { ALL_STATS, STATS_PRESETS, STATS_SCOPE_KEY, computeStats, statsRange, validStatsScope, type StatsPreset, type StatsScope } from './stats';
import { bucketBars, bucketOf, foldersOf, type Bar } from './statsBuckets';
import { useReviewState } from './useReviewState';
import './review.css';

const PRESET_LABEL: Readonly<Record<StatsPreset, string>> = {
  '7d': 'stats.preset7d',
  '30d': 'stats.preset30d',
  '90d': 'stats.preset90d',
  year: 'stats.presetYear',
  all: 'stats.presetAll',
  custom: 'stats.presetCustom',
};

function readScope(): unknown {
  try {
    return JSON.parse(globalThis.localStorage?.getItem(STATS_SCOPE_KEY) ?? 'null');
  } catch {
    return null;
  }
}

function writeScope(scope: StatsScope): void {
  try {
    globalThis.localStorage?.setItem(STATS_SCOPE_KEY, JSON.stringify(scope));
  } catch {
    // Only the choice is lost; the page goes on with it.
  }
}

const scopeValue = (scope: StatsScope) => (scope.kind === 'all' || scope.kind === 'inbox' ? scope.kind : `${scope.kind}:${scope.id}`);

function parseScope(value: string): StatsScope {
  if (value === 'inbox') return { kind: 'inbox' };
  const [kind, id] = value.split(':');
  if ((kind === 'list' || kind === 'folder') && id) return { kind, id };
  return ALL_STATS;
}

function Chart({ title, bars, unit, tone }: { readonly title: string; readonly bars: readonly Bar[]; readonly unit: string; readonly tone?: string }) {
  const max = Math.max(1, ...bars.map((b) => b.value));
  const labelled = bars.length <= 14;
  return (
    <figure className="stats-chart">
      <figcaption className="stats-chart__title">{title}</figcaption>
      <div className={`stats-chart__bars${tone ? ` stats-chart__bars--${tone}` : ''}`} role="list">
        {bars.map((bar, i) => (
          <div key={i} className="stats-chart__col" role="listitem" title={`${bar.label}: ${bar.value} ${unit}`} aria-label={`${bar.label}: ${bar.value} ${unit}`}>
            <span className="stats-chart__bar" style={{ height: `${bar.value === 0 ? 0 : Math.max(2, (bar.value / max) * 100)}%` }} />
            {labelled && <span className="stats-chart__label">{bar.label}</span>}
          </div>
        ))}
      </div>
    </figure>
  );
}

/** The statistics page: numbers and charts over a chosen range and scope of lists. */
export function StatsView() {
  const now = useNow();
  const state = useReviewState();
  const settings = settingsOf(state);
  const folders = foldersOf(settings);
  const [preset, setPreset] = useState<StatsPreset>('7d');
  const today = todayStr(now);
  const [custom, setCustom] = useState(() => ({ from: addDays(today, -29), to: today }));
  const [stored, setStored] = useState<unknown>(readScope);
  const scope = validStatsScope(stored, state.lists, folders);
  const range = preset === 'custom' ? custom : statsRange(preset, state, now);
  const scopeKey = scopeValue(scope);
  const stats = useMemo(
    () => computeStats(state, { from: range.from, to: range.to }, now, parseScope(scopeKey), folders, settings.habitSkipsPause),
    [state, range.from, range.to, now, scopeKey, folders, settings.habitSkipsPause],
  );
  const days = stats.days.length;
  const bucket = bucketOf(days);
  const bucketWord = t(`stats.bucket.${bucket}`);
  const weekdayBars = [1, 2, 3, 4, 5, 6, 0].map((d, i) => ({ label: t(`stats.weekday${i}`), value: stats.byWeekday[d] ?? 0 }));
  const hourBars = stats.byHour.map((value, h) => ({ label: formatTime(`${String(h).padStart(2, '0')}:00`), value }));
  const lists = liveLists(state.lists);
  const habitDays = Math.min(days, daysBetween(range.from, today) + 1);
  return (
    <main className="page stats-page" data-page="stats">
      <header className="review-page__header">
        <h1 className="review-page__title">{t('common.statistics')}</h1>
        <select aria-label={t('stats.range')} value={preset} onChange={(e) => setPreset(e.target.value as StatsPreset)}>
          {STATS_PRESETS.map((p) => (
            <option key={p} value={p}>
              {t(PRESET_LABEL[p])}
            </option>
          ))}
        </select>
        <select
          aria-label={t('stats.scope')}
          value={scopeValue(scope)}
          onChange={(e) => {
            const next = parseScope(e.target.value);
            writeScope(next);
            setStored(next);
          }}
        >
          <option value="all">{t('stats.allLists')}</option>
          <option value="inbox">{t('common.inbox')}</option>
          {folders.length > 0 && (
            <optgroup label={t('stats.folders')}>
              {folders.map((f) => (
                <option key={f.id} value={`folder:${f.id}`}>
                  {f.name}
                </option>
              ))}
            </optgroup>
          )}
          {lists.length > 0 && (
            <optgroup label={t('stats.lists')}>
              {lists.map((l) => (
                <option key={l.id} value={`list:${l.id}`}>
                  {l.name}
                </option>
              ))}
            </optgroup>
          )}
        </select>
      </header>
      <div className="review-page__body">
        {preset === 'custom' && (
          <p className="stats-page__custom">
            <label className="stats-page__date">
              {t('stats.from')}
              <DateField value={custom.from} onChange={(from) => isValidDateStr(from) && setCustom({ ...custom, from })} />
            </label>
            <label className="stats-page__date">
              {t('stats.to')}
              <DateField value={custom.to} onChange={(to) => isValidDateStr(to) && setCustom({ ...custom, to })} />
            </label>
            <span className="stats-page__days">{t('stats.days', { count: days })}</span>
          </p>
        )}
        {preset === 'all' && <p>{t('stats.everythingSince', { from: formatDateLong(stats.days[0]?.date ?? today, now), count: days })}</p>}
        {scope.kind !== 'all' && <p className="review-section__note">{t('stats.habitsAlwaysCounted')}</p>}
        <ul className="review-stats" aria-label={t('review.numbers')}>
          <li className="review-stat">
            <span className="review-stat__value">{formatNumber(stats.completedInRange)}</span>
            <span className="review-stat__label">{t('stats.completedIn', { count: days })}</span>
          </li>
          <li className="review-stat">
            <span className="review-stat__value">{formatNumber(stats.completionStreak)}</span>
            <span className="review-stat__label">{t('stats.dayStreak')}</span>
          </li>
          <li className="review-stat">
            <span className="review-stat__value">{formatNumber(stats.openTotal)}</span>
            <span className="review-stat__label">{t('stats.openTasks', { overdue: stats.overdue })}</span>
          </li>
          <li className="review-stat">
            <span className="review-stat__value">{formatNumber(stats.focusMinutesInRange)}</span>
            <span className="review-stat__label">{t('review.stat.focus')}</span>
          </li>
          {stats.droppedInRange > 0 && (
            <li className="review-stat" title={t('stats.droppedTitle')}>
              <span className="review-stat__value">{formatNumber(stats.droppedInRange)}</span>
              <span className="review-stat__label">{t('stats.dropped', { percent: Math.round((stats.finishRate ?? 0) * 100) })}</span>
            </li>
          )}
          {stats.postponements > 0 && (
            <li className="review-stat" title={stats.mostPostponed ? t('stats.mostPostponed', { title: stats.mostPostponed.title, count: stats.mostPostponed.count }) : undefined}>
              <span className="review-stat__value">{formatNumber(stats.postponements)}</span>
              <span className="review-stat__label">{t('stats.postponements')}</span>
            </li>
          )}
        </ul>
        <Chart title={t('stats.completedPer', { bucket: bucketWord })} bars={bucketBars(stats.days, (d) => d.completed)} unit={t('stats.unitTasks')} />
        <Chart title={t('stats.focusPer', { bucket: bucketWord })} bars={bucketBars(stats.days, (d) => d.focusMinutes)} unit={t('stats.unitMinutes')} tone="success" />
        <Chart title={t('stats.byWeekday')} bars={weekdayBars} unit={t('stats.unitTasks')} tone="warning" />
        <Chart title={t('stats.byHour')} bars={hourBars} unit={t('stats.unitTasks')} />
        <section className="review-section" aria-labelledby="stats-time">
          <h2 id="stats-time" className="review-section__title">
            {t('stats.time')}
          </h2>
          <p>{t('stats.estimatedFocused', { estimated: formatMinutes(stats.plannedMinutesInRange), focused: formatMinutes(stats.focusMinutesInRange) })}</p>
          <p>
            {stats.estimateRatio === null
              ? t('stats.estimateAFew')
              : `${t(stats.estimateRatio > 1.1 ? 'stats.tasksTakeAboutYourEstimatePadding' : stats.estimateRatio < 0.9 ? 'stats.tasksTakeAboutYourEstimateYou' : 'stats.estimatesAboutRight', { ratio: formatNumber(stats.estimateRatio) })} ${t('stats.samples', { count: stats.estimateSamples })}`}
          </p>
          {stats.hoursByList.length > 0 && (
            <ul className="stats-lists" aria-label={t('stats.hoursByList')}>
              {stats.hoursByList.map((entry) => (
                <li key={entry.listId ?? 'inbox'} className="stats-lists__row">
                  <span>{entry.name}</span>
                  <span className="stats-lists__bar" style={{ width: `${(entry.minutes / stats.hoursByList[0]!.minutes) * 100}%`, background: entry.color }} />
                  <span>{formatMinutes(entry.minutes)}</span>
                </li>
              ))}
            </ul>
          )}
        </section>
        <section className="review-section" aria-labelledby="stats-lists">
          <h2 id="stats-lists" className="review-section__title">
            {t('stats.byList')}
          </h2>
          <ul className="stats-lists">
            {stats.byList.map((entry) => (
              <li key={entry.listId ?? 'inbox'} className="stats-lists__row">
                <span>{entry.name}</span>
                <span className="stats-lists__bar" style={{ width: `${(entry.completed / Math.max(1, entry.completed + entry.open)) * 100}%`, background: entry.color }} />
                <span>{t('stats.doneOpen', { completed: entry.completed, open: entry.open })}</span>
              </li>
            ))}
          </ul>
        </section>
        <section className="review-section" aria-labelledby="stats-habits">
          <h2 id="stats-habits" className="review-section__title">
            {t('stats.habits')}
          </h2>
          <p>{t('stats.habitRate', { percent: Math.round(stats.habitRateInRange * 100), count: habitDays })}</p>
          {stats.bestDay && <p>{t('stats.bestDay', { date: formatDateLong(stats.bestDay.date, now), count: stats.bestDay.completed })}</p>}
          <p>{t('stats.allTime', { completed: stats.completedTotal, dropped: stats.droppedTotal })}</p>
          {stats.archived.lists + stats.archived.habits + stats.archived.countdowns > 0 && (
            <p>
              {t('stats.archived', {
                items: [
                  t('stats.listsCount', { count: stats.archived.lists }),
                  t('stats.habitsCount', { count: stats.archived.habits }),
                  t('stats.countdownsCount', { count: stats.archived.countdowns }),
                ].join(', '),
              })}
            </p>
          )}
        </section>
      </div>
    </main>
  );
}
