import { ChevronLeft, ChevronRight, Download } from 'lucide-react';
import { useMemo, useState } from 'react';
import { formatNumber, t } from '../i18n';
import { formatDateShort, toDateStr } from '../model';
import { pageLinks, uiStore, useNow } from '../shell';
import { IconButton, MenuButton, type MenuItem } from '../ui';
import { settingsOf } from './compute';
import { runExport } from './ReviewView';
import { exportYearReviewMarkdown, exportYearReviewPdf } from './exportActions';
import { safeColor } from './exportText';
import { GoalBar } from './GoalBar';
import { reviewExportOptions, signedInName } from './saving';
import { useReviewState } from './useReviewState';
import { computeYearReview, yearReviewNextYear, yearReviewYears, type YearReview } from './yearReview';
import { bucketCongrats, yearFootnote, yearReviewTitle, yearStats } from './yearReviewText';
import './review.css';

function Story({ review }: { readonly review: YearReview }) {
  if (review.highlights.length === 0) return null;
  return (
    <section className="review-section" aria-labelledby="year-story">
      <h2 id="year-story" className="review-section__title">
        {t('yearReview.storyOf', { year: review.year })}
      </h2>
      <ul className="year-story">
        {review.highlights.map((line, i) => (
          <li key={i} className={i === 0 ? 'year-card year-card--first' : 'year-card'}>
            {line}
          </li>
        ))}
      </ul>
    </section>
  );
}

function Bucket({ review, now }: { readonly review: YearReview; readonly now: number }) {
  const congrats = bucketCongrats(review);
  if (!congrats) return null;
  return (
    <section className="review-section year-bucket" aria-labelledby="year-bucket">
      <h2 id="year-bucket" className="review-section__title">
        {congrats.title}
      </h2>
      <p className="year-bucket__body">{congrats.body}</p>
      <ul className="review-lines">
        {review.bucket.map((item) => (
          <li key={item.id} className="review-line">
            <span className="review-line__text">
              {item.icon} <b>{item.name}</b>
              {item.memory && <span className="review-line__sub year-memory">“{item.memory}”</span>}
            </span>
            <span className="review-line__hint">{formatDateShort(toDateStr(item.doneAt), now)}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}

/** The line a finished resolution was given to remember it by; null when none. */
function finishNote(g: YearReview['goals'][number]): string | null {
  return g.goal.finishNote?.trim() || null;
}

function Resolutions({ review }: { readonly review: YearReview }) {
  if (review.goals.length === 0) return null;
  return (
    <section className="review-section" aria-labelledby="year-goals">
      <h2 id="year-goals" className="review-section__title">
        {t('yearReview.resolutions')}
        <span className="review-section__count"> · {review.goals.length}</span>
      </h2>
      <ul className="review-lines">
        {review.goals.map((g) => (
          <li key={g.goal.id} className="review-line year-goal">
            <span className="review-line__text">
              {g.goal.icon} {g.goal.title}
              <GoalBar label={g.goal.title} fraction={g.fraction} color={g.goal.color} />
              <span className={g.finished ? 'review-line__sub year-goal__done' : 'review-line__sub'}>{g.progressText}</span>
              {g.finished && finishNote(g) && <span className="review-line__sub year-memory">“{finishNote(g)}”</span>}
            </span>
          </li>
        ))}
      </ul>
    </section>
  );
}

/** The way on from the offered year: last year's unfinished resolutions to go again, and planning the next. */
function WhatsNext({ shown, now }: { readonly shown: number; readonly now: number }) {
  const next = yearReviewNextYear(shown, now);
  if (next === null) return null;
  const { CarryOverList } = pageLinks();
  const openGoals = uiStore.getState().openGoals;
  return (
    <section className="review-section year-next" aria-labelledby="year-next">
      <h2 id="year-next" className="review-section__title">
        {t('yearReview.whatsNext', { year: next })}
      </h2>
      <p className="review-section__note">{t('yearReview.whatsNextHint')}</p>
      <CarryOverList year={next} now={now} onAgain={(draft) => openGoals({ year: next, draft })} />
      <button type="button" className="btn btn--primary" onClick={() => openGoals({ year: next })}>
        {t('goals.plan.title', { year: next })}
      </button>
    </section>
  );
}

function Journal({ review, now }: { readonly review: YearReview; readonly now: number }) {
  if (review.lines.length === 0) return null;
  return (
    <section className="review-section" aria-labelledby="year-journal">
      <h2 id="year-journal" className="review-section__title">
        {t('yearReview.journal')}
        <span className="review-section__count"> · {review.lines.length}</span>
      </h2>
      <ul className="review-lines">
        {review.lines.map((n) => (
          <li key={n.id} className="review-line">
            <span className="review-line__text year-journal">{n.text.trim()}</span>
            <span className="review-line__hint">{formatDateShort(n.date, now)}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}

function WhereTheWorkWent({ review }: { readonly review: YearReview }) {
  if (review.topLists.length === 0 && review.topTags.length === 0) return null;
  return (
    <section className="review-section" aria-labelledby="year-work">
      <h2 id="year-work" className="review-section__title">
        {t('yearReview.whereTheWorkWent')}
      </h2>
      <ul className="year-chips">
        {review.topLists.map((l) => (
          <li key={`list-${l.name}`} className="year-chip">
            <span className="year-chip__dot" style={{ background: safeColor(l.color, 'var(--muted)') }} aria-hidden />
            {l.name} · {formatNumber(l.completed)}
          </li>
        ))}
        {review.topTags.map((tag) => (
          <li key={`tag-${tag.tag}`} className="year-chip">
            #{tag.tag} · {formatNumber(tag.completed)}
          </li>
        ))}
      </ul>
    </section>
  );
}

/** The year page: a year's numbers, its story and where the work went, with its exports. */
export function YearReviewView() {
  const now = useNow();
  const state = useReviewState();
  const settings = settingsOf(state);
  const years = useMemo(() => yearReviewYears(state, now), [state, now]);
  const [chosen, setChosen] = useState<number | null>(null);
  const year = chosen !== null && years.includes(chosen) ? chosen : years[years.length - 1]!;
  const review = useMemo(() => computeYearReview(state, year, now, settings.habitSkipsPause), [state, year, now, settings.habitSkipsPause]);
  const index = years.indexOf(year);
  const options = () => reviewExportOptions(signedInName(), settings.reviewExport);
  const exports: MenuItem[] = [
    { kind: 'action', label: t('review.markdownFile'), run: () => runExport(() => exportYearReviewMarkdown(review, options(), Date.now())) },
    { kind: 'action', label: t('review.pdf'), run: () => runExport(() => exportYearReviewPdf(review, options(), Date.now())) },
  ];

  return (
    <main className="page review-page year-page" data-page="year">
      <header className="review-page__header">
        <h1 className="review-page__title">{t('yearReview.pageTitle')}</h1>
        <div className="review-page__range">
          <IconButton label={t('yearReview.previousYear')} icon={ChevronLeft} iconSize={16} disabled={index <= 0} onClick={() => setChosen(years[index - 1] ?? year)} />
          <span>{yearReviewTitle(review)}</span>
          <IconButton label={t('yearReview.nextYear')} icon={ChevronRight} iconSize={16} disabled={index >= years.length - 1} onClick={() => setChosen(years[index + 1] ?? year)} />
        </div>
        <MenuButton label={t('review.export')} items={exports}>
          <Download size={16} aria-hidden />
        </MenuButton>
      </header>
      <div className="review-page__body">
        <p className="review-page__headline">{review.headline}</p>
        {review.inProgress && <p className="review-section__note">{t('yearReview.inProgressNote')}</p>}
        <ul className="review-stats" aria-label={t('review.numbers')}>
          {yearStats(review).map((s) => (
            <li key={s.label} className="review-stat">
              <span className="review-stat__value">{s.value}</span>
              <span className="review-stat__label">{s.label}</span>
            </li>
          ))}
        </ul>
        <Story review={review} />
        <Bucket review={review} now={now} />
        <Resolutions review={review} />
        <WhatsNext shown={year} now={now} />
        <Journal review={review} now={now} />
        <WhereTheWorkWent review={review} />
        <p className="review-section__note year-foot">{yearFootnote(review)}</p>
      </div>
    </main>
  );
}
