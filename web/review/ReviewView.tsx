import { Check, ChevronLeft, ChevronRight, Download, Image as ImageIcon, Settings as SettingsIcon, Trash2 } from 'lucide-react';
import { Suspense, useEffect, useMemo, useRef, useState } from 'react';
import { t } from '../i18n';
import { formatWeekdayDate } from '../model';
import { pageLinks, uiStore, useNow } from '../shell';
import { store } from '../store';
import { IconButton, MenuButton, type MenuItem } from '../ui';
import { computeReview, settingsOf, type Review } from './compute';
import { exportReviewMarkdown, exportReviewPdf } from './exportActions';
import { finishedCard, finishedCardFileName } from './finishedCard';
import { GoalBar } from './GoalBar';
import { bestDaySentence, reviewSections, reviewStats, type ReviewSection } from './exportText';
import { reviewExportOptions, signedInName } from './saving';
import { firstUseAt } from './schedule';
import { yearReviewNudge, yearReviewYear } from './yearReview';
import { dismissMonthlyReview, dismissWeeklyReview, monthReviewKey, monthlyReviewDue, weeklyReviewDue, weeklyReviewKey } from './runtime';
import { monthWindowBack, weekWindowBack, type ReviewPeriod } from './schedule';
import { describeMonthReviewSchedule, describeReviewSchedule } from './scheduleText';
import { useReviewState } from './useReviewState';
import './review.css';

/** A review shown this long while due counts as seen. */
export const SEEN_AFTER_MS = 1500;
const FIRST_LINES = 25;

function markDone(taskId: string): void {
  pageLinks().playCompletionSound();
  store.getState().completeTask(taskId);
}

function deleteFromReview(taskId: string): void {
  store.getState().deleteTask(taskId);
  uiStore.getState().showToast(t('reviewTidy.deleted'), { label: t('common.undo'), run: () => store.getState().undeleteTask(taskId) });
}

/** Finish or delete, on a tidy-up line that stands for an open task. */
function LineActions({ taskId, title }: { readonly taskId: string; readonly title: string }) {
  return (
    <span className="review-line__actions">
      <IconButton small label={t('reviewTidy.markDone', { title })} icon={Check} onClick={() => markDone(taskId)} />
      <IconButton small label={t('reviewTidy.delete', { title })} icon={Trash2} onClick={() => deleteFromReview(taskId)} />
    </span>
  );
}

function SectionBlock({ section, action }: { readonly section: ReviewSection; readonly action?: React.ReactNode }) {
  const headingId = `review-section-${section.key}`;
  const lines = section.key === 'completed' || section.key === 'unscheduled' || section.key === 'stale' ? section.lines.slice(0, FIRST_LINES) : section.lines;
  const more = section.lines.length - lines.length;
  return (
    <section className="review-section" aria-labelledby={headingId}>
      <h2 id={headingId} className="review-section__title">
        {section.title}
        {section.count !== undefined && <span className="review-section__count"> · {section.count}</span>}
      </h2>
      {section.note && <p className="review-section__note">{section.note}</p>}
      {section.key === 'estimates' && section.lines.length > 0 && <p className="review-section__lead">{t('review.ranFurthestOver')}</p>}
      {section.lines.length === 0 ? (
        section.empty && <p className="review-section__empty">{section.empty}</p>
      ) : (
        <ul className="review-lines">
          {lines.map((line, i) => (
            <li key={line.taskId ?? i} className={line.done ? 'review-line review-line--done' : 'review-line'}>
              {line.done !== undefined && (
                <span className="review-line__mark" aria-hidden>
                  {line.done ? '✓' : ''}
                </span>
              )}
              <span className="review-line__text">
                {line.text}
                {line.bar && <GoalBar label={line.text} fraction={line.bar.fraction} color={line.bar.color} />}
                {line.sub && <span className="review-line__sub">{line.sub}</span>}
              </span>
              {line.hint && <span className="review-line__hint">{line.hint}</span>}
              {line.taskId && <LineActions taskId={line.taskId} title={line.text} />}
            </li>
          ))}
          {more > 0 && <li className="review-line review-line--more">{t('review.andMore', { more })}</li>}
        </ul>
      )}
      {action}
    </section>
  );
}

/** Runs an export; a failure says so, a cancelled save says nothing. */
export function runExport(save: () => Promise<boolean>): void {
  save().catch(() => uiStore.getState().showToast(t('review.exportFailed')));
}

function postponeAll(): void {
  const moved = store.getState().rescheduleOverdueToToday();
  uiStore.getState().showToast(t('review.movedToToday', { count: moved }));
}

/** The review page: the latest week or month, or earlier ones, with its tidy-up lists. */
export function ReviewView() {
  const [period, setPeriod] = useState<ReviewPeriod>('week');
  const [offset, setOffset] = useState(0);
  const [sharing, setSharing] = useState(false);
  const now = useNow();
  const state = useReviewState();
  const settings = settingsOf(state);
  const review: Review = useMemo(() => {
    if (period === 'month') return computeReview(state, monthWindowBack(offset, now), 'month', now);
    return computeReview(state, weekWindowBack(settings.weeklyReview, offset, now), 'week', now);
  }, [state, period, offset, now, settings.weeklyReview]);

  const latest = offset === 0;
  const due = latest && (period === 'week' ? weeklyReviewDue(now) : monthlyReviewDue(now));
  const key = period === 'week' ? weeklyReviewKey(now) : monthReviewKey(now);
  useSeen(period, due, key);

  const sections = reviewSections(review);
  const stats = reviewStats(review, { export: { ...settings.reviewExport, xp: true } });
  const best = bestDaySentence(review);
  const schedule = period === 'week' ? describeReviewSchedule(settings.weeklyReview) : describeMonthReviewSchedule(settings.monthlyReview);
  const exportMenu = useRef<HTMLSpanElement>(null);
  const options = () => reviewExportOptions(signedInName(), settings.reviewExport);
  const exports: MenuItem[] = [
    { kind: 'action', label: t('review.markdownFile'), run: () => runExport(() => exportReviewMarkdown(review, options(), Date.now())) },
    { kind: 'action', label: t('review.pdf'), run: () => runExport(() => exportReviewPdf(review, options(), Date.now())) },
  ];
  const offeredYear = yearReviewYear(now);
  const nudge = offeredYear !== null && yearReviewNudge(firstUseAt(state), now);
  const finish = () => {
    if (period === 'week') dismissWeeklyReview(Date.now());
    else dismissMonthlyReview(Date.now());
    // The action opens the same export menu as the header's button.
    uiStore.getState().showToast(t('review.keepACopy'), { label: t('review.export'), run: () => exportMenu.current?.querySelector('button')?.click() });
  };

  return (
    <main className="page review-page" data-page="review">
      <header className="review-page__header">
        <h1 className="review-page__title">{t('appRail.review')}</h1>
        <div className="review-tabs" role="tablist" aria-label={t('review.period')}>
          {(['week', 'month'] as const).map((p) => (
            <button
              key={p}
              type="button"
              role="tab"
              aria-selected={period === p}
              className={period === p ? 'review-tab review-tab--current' : 'review-tab'}
              onClick={() => {
                setPeriod(p);
                setOffset(0);
              }}
            >
              {t(p === 'week' ? 'review.week' : 'review.month')}
            </button>
          ))}
        </div>
        <div className="review-page__range">
          <IconButton label={t('review.earlier')} icon={ChevronLeft} iconSize={16} onClick={() => setOffset(offset + 1)} />
          <span>
            {formatWeekdayDate(review.window.from)} – {formatWeekdayDate(review.window.to)}
          </span>
          <IconButton label={t('review.later')} icon={ChevronRight} iconSize={16} disabled={offset === 0} onClick={() => setOffset(Math.max(0, offset - 1))} />
        </div>
        <IconButton label={t('review.shareAsCard')} icon={ImageIcon} iconSize={16} onClick={() => setSharing(true)} />
        <span ref={exportMenu} className="review-page__export">
          <MenuButton label={t('review.export')} items={exports}>
            <Download size={16} aria-hidden />
          </MenuButton>
        </span>
        <IconButton label={t('review.offered', { reviewSchedule: schedule })} icon={SettingsIcon} iconSize={16} onClick={() => uiStore.getState().setSettingsOpen(true, 'review')} />
      </header>
      <div className="review-page__body">
        <p className="review-page__headline">{review.headline}</p>
        {nudge && (
          <button type="button" className="review-year-banner" onClick={() => uiStore.getState().setPage('year')}>
            {t('review.yearReady', { year: offeredYear })}
          </button>
        )}
        <ul className="review-stats" aria-label={t('review.numbers')}>
          {stats.map((s) => (
            <li key={s.label} className="review-stat">
              <span className="review-stat__value">{s.value}</span>
              <span className="review-stat__label">{s.label}</span>
            </li>
          ))}
        </ul>
        {best && <p className="review-page__best">{best}</p>}
        {sections.map((section) => (
          <SectionBlock
            key={section.key}
            section={section}
            action={
              section.key === 'overdue' && review.overdue.length > 0 ? (
                <button type="button" className="btn" onClick={postponeAll}>
                  {t('review.postponeAllToToday')}
                </button>
              ) : undefined
            }
          />
        ))}
        <footer className="review-page__foot">
          {due ? (
            <button type="button" className="btn btn--primary" onClick={finish}>
              {t('review.doneReviewing')}
            </button>
          ) : period === 'month' && !settings.monthlyReview.enabled ? (
            <p>{t('review.monthOff', { schedule: describeMonthReviewSchedule(settings.monthlyReview) })}</p>
          ) : (
            latest && <p>{t('review.reviewedShort')}</p>
          )}
        </footer>
      </div>
      {sharing && <ReviewCardDialog review={review} onClose={() => setSharing(false)} />}
    </main>
  );
}

/** After a while on a due review its key is remembered; leaving the page then dismisses it, if it is still due with that key. */
/** The review's share picture, drawn by the celebrations, which load with it. */
function ReviewCardDialog({ review, onClose }: { readonly review: Review; readonly onClose: () => void }) {
  const { ReviewShareCard } = pageLinks();
  const card = useMemo(() => finishedCard(review), [review]);
  return (
    <Suspense fallback={null}>
      <ReviewShareCard card={card} fileName={finishedCardFileName(review)} title={t(review.period === 'month' ? 'review.monthAsCard' : 'review.weekAsCard')} onClose={onClose} />
    </Suspense>
  );
}

function useSeen(period: ReviewPeriod, due: boolean, key: string): void {
  const seen = useRef<{ period: ReviewPeriod; key: string } | null>(null);
  useEffect(() => {
    if (!due) return;
    const timer = setTimeout(() => {
      seen.current = { period, key };
    }, SEEN_AFTER_MS);
    return () => clearTimeout(timer);
  }, [period, due, key]);
  useEffect(
    () => () => {
      const mark = seen.current;
      if (!mark) return;
      const at = Date.now();
      if (mark.period === 'week' && weeklyReviewDue(at) && weeklyReviewKey(at) === mark.key) dismissWeeklyReview(at);
      if (mark.period === 'month' && monthlyReviewDue(at) && monthReviewKey(at) === mark.key) dismissMonthlyReview(at);
    },
    [],
  );
}
