// The review tool. Reviews are built by the review pages, a feature beside this one: the page
// table hands their builder over when the agents start.
import type { FocusSession, List, Task } from '../model';
import type { VeskState } from '../store';
import { AgentError } from './agentError';
import type { Args } from './args';
import { agentEnv } from './env';
import type { Tool } from './taskTools';

export interface ReviewRequest {
  readonly period: 'week' | 'month';
  readonly back: number;
  readonly journal: boolean;
}

export type ReviewSource = (state: VeskState, request: ReviewRequest, now: number) => Promise<{ from: string; to: string; markdown: string }>;

let source: ReviewSource | null = null;

export function setReviewSource(next: ReviewSource | null): void {
  source = next;
}

/** How far back a review reaches: ten years of weeks or of months. */
export const REVIEW_BACK_MAX: Readonly<Record<ReviewRequest['period'], number>> = { week: 520, month: 120 };

/**
 * `back` as a whole number of periods from 0 to the period's farthest; anything that is not a
 * number reads as 0, and a number beyond the farthest as the farthest (the answer's dates say which
 * period it is).
 */
function backArg(value: unknown, period: ReviewRequest['period']): number {
  const n = Math.trunc(Number(value));
  if (Number.isNaN(n) || n <= 0) return 0;
  return Math.min(n, REVIEW_BACK_MAX[period]);
}

/** The store without locked lists, their tasks and those tasks' focus sessions. */
function withoutLocked(state: VeskState, locked: ReadonlySet<string>): VeskState {
  if (locked.size === 0) return state;
  const lists = new Map<string, List>();
  for (const [id, list] of state.lists) if (!locked.has(id)) lists.set(id, list);
  const tasks = new Map<string, Task>();
  for (const [id, task] of state.tasks) if (!(task.listId && locked.has(task.listId))) tasks.set(id, task);
  const focusSessions = new Map<string, FocusSession>();
  for (const [id, session] of state.focusSessions) if (!(session.taskId && state.tasks.has(session.taskId) && !tasks.has(session.taskId))) focusSessions.set(id, session);
  return { ...state, lists, tasks, focusSessions };
}

const getReview: Tool = async (call, args: Args) => {
  if (!source) throw new AgentError('Reviews are not ready yet. Try again in a moment.');
  const period = args.period === 'month' ? 'month' : 'week';
  const request: ReviewRequest = { period, back: backArg(args.back, period), journal: call.access.canReadJournal };
  return source(withoutLocked(call.state(), agentEnv().lockedListIds()), request, call.now);
};

export const REVIEW_TOOLS: Readonly<Record<string, Tool>> = { get_review: getReview };
