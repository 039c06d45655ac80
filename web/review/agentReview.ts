import { computeReview, settingsOf, type ReviewState } from './compute';
import { reviewMarkdown } from './exportText';
import { monthWindowBack, weekWindowBack, type ReviewPeriod } from './schedule';

export interface AgentReviewRequest {
  readonly period: ReviewPeriod;
  /** Periods before the latest one; 0 is the latest. */
  readonly back: number;
  /** Whether the journal lines may be shown. */
  readonly journal: boolean;
}

/** A review as an agent reads it: its window and its Markdown. */
export function reviewForAgent(state: ReviewState, request: AgentReviewRequest, now: number): { from: string; to: string; markdown: string } {
  const settings = settingsOf(state);
  const window = request.period === 'month' ? monthWindowBack(request.back, now) : weekWindowBack(settings.weeklyReview, request.back, now);
  const review = computeReview(state, window, request.period, now);
  const shown = request.journal ? review : { ...review, lines: [] };
  return { from: window.from, to: window.to, markdown: reviewMarkdown(shown, now, { name: null, export: settings.reviewExport }) };
}
