// The ledger is read once when the module loads, so each test loads it afresh over the storage it sets.
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';

const T0 = Date.UTC(2026, 2, 10, 12);
const HOURLY = "Slow down: at most 100 changes an hour from one agent to tasks that sync. Try again later. Tasks in a list that's only on this device aren't counted.";
const DAILY =
  "That's the limit for today: AI agents can make 300 changes a day to tasks that sync, all of this account's agents together. Try again tomorrow. Tasks in a list that's only on this device aren't counted.";

let now: number;
let signedIn: string | null;
let take: ReturnType<typeof vi.fn<(n: number) => Promise<void>>>;

async function loadSpend(): Promise<(agentId: string, n: number) => Promise<unknown>> {
  vi.resetModules();
  const env = await import('./env');
  env.setAgentEnv({
    now: () => now,
    signedInUserId: () => signedIn,
    service: { setAgentsOn: () => Promise.resolve(), takeAgentChanges: take },
  });
  return (await import('./spend')).spendAgentChanges;
}

/** The refusal text, or null when the changes were allowed. */
function outcome(p: Promise<unknown>): Promise<string | null> {
  return p.then(
    () => null,
    (e: unknown) => (e as Error).message,
  );
}

const refused = (status: number) => Promise.reject(Object.assign(new Error('refused'), { status }));

// The first load transforms the module graph, which on a busy machine takes longer than a test's
// limit; loading it once here leaves each test only the evaluation.
beforeAll(async () => {
  await import('./spend');
}, 120_000);

beforeEach(() => {
  localStorage.clear();
  now = T0;
  signedIn = 'user1';
  take = vi.fn(() => Promise.resolve());
});
afterEach(() => {
  vi.useRealTimers();
  localStorage.clear();
});

describe('spendAgentChanges', () => {
  it('has no limit while nobody is signed in, and nothing to count for zero changes', async () => {
    const spend = await loadSpend();
    signedIn = null;
    for (let i = 0; i < 5; i++) expect(await outcome(spend('a', 100))).toBeNull();
    signedIn = 'user1';
    expect(await outcome(spend('a', 0))).toBeNull();
    expect(take).not.toHaveBeenCalled();
  });

  it('refuses the 101st change of one agent within an hour, not another agent, and again after the hour', async () => {
    const spend = await loadSpend();
    expect(await outcome(spend('a', 60))).toBeNull();
    now += 30 * 60_000;
    expect(await outcome(spend('a', 40))).toBeNull();
    expect(await outcome(spend('a', 1))).toBe(HOURLY);
    expect(await outcome(spend('b', 1))).toBeNull();
    now = T0 + 3_600_000;
    expect(await outcome(spend('a', 60))).toBeNull();
    expect(take.mock.calls).toEqual([[60], [40], [1], [60]]);
  });

  it('leaves the ledger as it was when the service says the day is used up', async () => {
    const spend = await loadSpend();
    await spend('a', 99);
    const stored = localStorage.getItem('quorvane.mcp.spent');
    take.mockImplementationOnce(() => refused(429));
    expect(await outcome(spend('a', 1))).toBe(DAILY);
    expect(localStorage.getItem('quorvane.mcp.spent')).toBe(stored);
    // The refused change was not counted towards the hour either.
    expect(await outcome(spend('a', 1))).toBe(null);
  });

  it('counts the day locally, all agents together, when the service cannot be reached or is slow', async () => {
    const spend = await loadSpend();
    take.mockImplementation(() => refused(0));
    for (const id of ['a', 'b', 'c']) expect(await outcome(spend(id, 100))).toBeNull();
    expect(await outcome(spend('d', 1))).toBe(DAILY);

    localStorage.clear();
    vi.useFakeTimers();
    const slow = await loadSpend();
    take.mockImplementation(() => new Promise(() => {}));
    const waiting = outcome(slow('a', 5));
    await vi.advanceTimersByTimeAsync(8_000);
    expect(await waiting).toBeNull();
  });

  it('keeps the ledger across a restart and forgets what is a day old', async () => {
    take.mockImplementation(() => refused(503));
    let spend = await loadSpend();
    await spend('a', 100);
    now += 2 * 3_600_000;
    await spend('b', 100);
    await spend('c', 100);
    spend = await loadSpend();
    now += 2 * 3_600_000;
    expect(await outcome(spend('d', 1))).toBe(DAILY);
    now = T0 + 86_400_000 + 1;
    expect(await outcome(spend('d', 1))).toBeNull();
    expect(Object.keys(JSON.parse(localStorage.getItem('quorvane.mcp.spent') ?? '{}') as object).sort()).toEqual(['b', 'c', 'd']);
  });

  it.each(['[1,2]', '{"a":"x","b":[[1],["t",2],[5,6]]}', 'not json'])('reads a damaged ledger %j as what it can use', async (stored) => {
    localStorage.setItem('quorvane.mcp.spent', stored);
    const spend = await loadSpend();
    expect(await outcome(spend('a', 100))).toBeNull();
  });
});
