import { AGENT_CHANGES_PER_DAY, AGENT_CHANGES_PER_HOUR, MCP_SPENT_KEY } from './constants';
import { settledWithin } from '../framework';
import { AgentError } from './agentError';
import { agentEnv } from './env';

/** Per agent, the changes it made: [time in ms, how many]. */
type Ledger = Record<string, [number, number][]>;

const HOUR_MS = 3_600_000;
const DAY_MS = 86_400_000;
const SERVICE_WAIT_MS = 8_000;

const HOURLY_TEXT = `Slow down: at most ${AGENT_CHANGES_PER_HOUR} changes an hour from one agent to tasks that sync. Try again later. Tasks in a list that's only on this device aren't counted.`;
const DAILY_TEXT = `That's the limit for today: AI agents can make ${AGENT_CHANGES_PER_DAY} changes a day to tasks that sync, all of this account's agents together. Try again tomorrow. Tasks in a list that's only on this device aren't counted.`;

function validPair(p: unknown): p is [number, number] {
  return Array.isArray(p) && p.length === 2 && Number.isFinite(p[0]) && Number.isFinite(p[1]);
}

function loadLedger(): Ledger {
  try {
    const parsed: unknown = JSON.parse(localStorage.getItem(MCP_SPENT_KEY) ?? '{}');
    if (!parsed || typeof parsed !== 'object' || Array.isArray(parsed)) return {};
    const out: Ledger = {};
    for (const [id, pairs] of Object.entries(parsed as Record<string, unknown>)) {
      if (Array.isArray(pairs)) out[id] = pairs.filter(validPair);
    }
    return out;
  } catch {
    return {};
  }
}

const ledger: Ledger = loadLedger();

function saveLedger(): void {
  try {
    localStorage.setItem(MCP_SPENT_KEY, JSON.stringify(ledger));
  } catch {
    // The ledger in memory still counts.
  }
}

function sum(pairs: readonly [number, number][], since = -Infinity): number {
  return pairs.reduce((n, [at, count]) => (at > since ? n + count : n), 0);
}

function forgetOlderThan(cutoff: number): void {
  for (const id of Object.keys(ledger)) {
    const kept = (ledger[id] ?? []).filter(([at]) => at > cutoff);
    if (kept.length > 0) ledger[id] = kept;
    else delete ledger[id];
  }
}

function removePair(agentId: string, pair: [number, number]): void {
  const pairs = ledger[agentId];
  if (!pairs) return;
  const i = pairs.indexOf(pair);
  if (i >= 0) pairs.splice(i, 1);
  if (pairs.length === 0) delete ledger[agentId];
}

function isBudgetRefusal(e: unknown): boolean {
  return typeof e === 'object' && e !== null && (e as { status?: unknown }).status === 429;
}

/** Gives back what a spend took from the agent's hourly allowance, for a change that was not made after all. */
export type GiveBack = () => void;

const NOTHING_TAKEN: GiveBack = () => undefined;

/**
 * Takes `n` changes from the agent's hourly allowance and the account's daily one before a tool
 * writes; throws the refusal when either is used up. Nobody signed in: nothing syncs, no limit.
 * The answer gives the hourly part back should the store, read again after the wait, refuse the
 * change (the service's count stays taken: it cannot be asked to forget).
 */
export async function spendAgentChanges(agentId: string, n: number): Promise<GiveBack> {
  const env = agentEnv();
  if (!(n > 0) || env.signedInUserId() === null) return NOTHING_TAKEN;
  const now = env.now();
  forgetOlderThan(now - DAY_MS);
  if (sum(ledger[agentId] ?? [], now - HOUR_MS) + n > AGENT_CHANGES_PER_HOUR) throw new AgentError(HOURLY_TEXT);
  // Added before the service is asked, so a call that interleaves with this one counts it.
  const pair: [number, number] = [now, n];
  (ledger[agentId] ??= []).push(pair);
  try {
    await settledWithin(env.service.takeAgentChanges(n), SERVICE_WAIT_MS, 'the service');
  } catch (e) {
    const overToday = isBudgetRefusal(e) || Object.values(ledger).reduce((total, pairs) => total + sum(pairs), 0) > AGENT_CHANGES_PER_DAY;
    if (overToday) {
      removePair(agentId, pair);
      throw new AgentError(DAILY_TEXT);
    }
  }
  saveLedger();
  return () => {
    removePair(agentId, pair);
    saveLedger();
  };
}
