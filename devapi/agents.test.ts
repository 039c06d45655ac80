// The page's change limits against the stand-in's daily budget, as the program meets it.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiClient, memoryTokenStore } from '../web/sync';
import { createDevApi, type DevApi } from './server';

const DAY = Date.UTC(2026, 2, 10, 9);
const DAILY =
  "That's the limit for today: AI agents can make 300 changes a day to tasks that sync, all of this account's agents together. Try again tomorrow. Tasks in a list that's only on this device aren't counted.";

let devapi: DevApi;
let client: ApiClient;
let now: number;
// The change ledger is read when its module loads: each test loads it afresh.
let spendAgentChanges: (agentId: string, n: number) => Promise<unknown>;

beforeEach(async () => {
  localStorage.clear();
  now = DAY;
  devapi = createDevApi({ now: () => now });
  client = new ApiClient({ baseUrl: 'http://devapi.test', tokens: memoryTokenStore(), fetch: devapi.transport });
  const { devCode } = await client.emailStart('agents@example.com');
  await client.emailVerify('agents@example.com', devCode ?? '');
  vi.resetModules();
  const agents = await import('../web/agents');
  spendAgentChanges = agents.spendAgentChanges;
  agents.setAgentEnv({
    now: () => now,
    signedInUserId: () => 'someone',
    service: { setAgentsOn: (on) => client.setAgentsOn(on), takeAgentChanges: (n) => client.takeAgentChanges(n) },
  });
});
afterEach(() => {
  vi.useRealTimers();
  localStorage.clear();
});

const outcome = (p: Promise<unknown>) =>
  p.then(
    () => null,
    (e: unknown) => (e as Error).message,
  );

describe('agent changes against the service', () => {
  it('stops all agents of the account together at 300 a day, and starts again the next UTC day', async () => {
    for (const [i, agent] of ['a', 'b', 'c'].entries()) {
      now = DAY + i * 2 * 3_600_000;
      expect(await outcome(spendAgentChanges(agent, 100))).toBeNull();
    }
    const ledger = localStorage.getItem('quorvane.mcp.spent');
    expect(await outcome(spendAgentChanges('d', 1))).toBe(DAILY);
    expect(localStorage.getItem('quorvane.mcp.spent')).toBe(ledger);
    now = Date.UTC(2026, 2, 11, 0, 0, 1);
    expect(await outcome(spendAgentChanges('d', 1))).toBeNull();
  });

  it('gives up on a slow service after 8 seconds and lets the local count decide', async () => {
    devapi.inject({ path: '/me/agents/changes', delayMs: 20_000 });
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const spending = outcome(spendAgentChanges('slow', 5));
    await vi.advanceTimersByTimeAsync(8_000);
    expect(await spending).toBeNull();
    expect(JSON.parse(localStorage.getItem('quorvane.mcp.spent') ?? '{}')).toEqual({ slow: [[now, 5]] });
  });

  it('keeps the switch the page reports on the account', async () => {
    await client.setAgentsOn(true);
    expect(await client.me()).toMatchObject({ agentsOn: true });
    await expect(client.authed('PUT', '/me/agents', { on: 'yes' })).rejects.toMatchObject({ status: 400 });
  });
});
