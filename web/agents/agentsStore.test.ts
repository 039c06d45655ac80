import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { addAgent, agentsStore, applyMcpConfig, forgetAgentsReport, loadAgentsState, removeAgent, reportAgentsOn, setAgentsEnabled, touchAgent } from './agentsStore';
import { agentAccess } from './access';
import { setAgentEnv } from './env';
import { NOW, agent, world, type World } from './testFixture';

let w: World;
let invoke: ReturnType<typeof vi.fn<(cmd: string, args: Record<string, unknown>) => Promise<unknown>>>;
let now: number;

beforeEach(() => {
  localStorage.clear();
  w = world([]);
  agentsStore.setState({ on: false, agents: [], error: null });
  now = NOW;
  invoke = vi.fn((_cmd: string, _args: Record<string, unknown>): Promise<unknown> => Promise.resolve(null));
  setAgentEnv({ inShell: () => true, invoke, now: () => now, signedInUserId: () => 'user1' });
  forgetAgentsReport();
});
afterEach(() => localStorage.clear());

describe('loading the stored agents', () => {
  it.each<[string, string | null, string | null, { on: boolean; agents: number }]>([
    ['nothing stored', null, null, { on: false, agents: 0 }],
    ['on with one agent', '1', JSON.stringify([agent('a')]), { on: true, agents: 1 }],
    ['on stored as "true"', 'true', '[]', { on: false, agents: 0 }],
    ['not an array', '1', '{"a":1}', { on: true, agents: 0 }],
    ['broken JSON', '1', '[{', { on: false, agents: 0 }],
    ['an entry without a token', '1', JSON.stringify([agent('a'), { id: 'b' }, null]), { on: true, agents: 1 }],
  ])('%s', (_, on, agents, expected) => {
    if (on !== null) localStorage.setItem('quorvane.mcp.on', on);
    if (agents !== null) localStorage.setItem('quorvane.mcp.agents', agents);
    const state = loadAgentsState();
    expect({ on: state.on, agents: state.agents.length }).toEqual(expected);
  });
});

describe('agent records and the endpoint', () => {
  it('makes a record with a fresh token and the rights its options allow, and tells the endpoint', async () => {
    await setAgentsEnabled(true);
    expect(invoke).toHaveBeenLastCalledWith('mcp_set', { on: false, agents: [] });
    const a = await addAgent('  ', { readOnly: true, canDelete: true, canReadJournal: true });
    const b = await addAgent('Helper', { lists: ['inbox'], canReadJournal: true, canDelete: true });
    expect(a).toMatchObject({ name: 'Agent', readOnly: true, canDelete: false, canReadJournal: true, lists: null, lastUsedAt: null, createdAt: NOW });
    expect(b).toMatchObject({ name: 'Helper', canDelete: true, canReadJournal: false, lists: ['inbox'] });
    expect(a.token).toMatch(/^[0-9a-f]{64}$/);
    expect(a.token).not.toBe(b.token);
    expect(invoke).toHaveBeenLastCalledWith('mcp_set', {
      on: true,
      agents: [
        { id: a.id, token: a.token },
        { id: b.id, token: b.token },
      ],
    });
    expect(loadAgentsState().agents).toEqual([a, b]);
    await removeAgent(a.id);
    await removeAgent(b.id);
    expect(invoke).toHaveBeenLastCalledWith('mcp_set', { on: false, agents: [] });
  });

  it('keeps the endpoint failure until a switch succeeds', async () => {
    invoke.mockRejectedValueOnce(new Error('port 27827: Address already in use'));
    await applyMcpConfig();
    expect(agentsStore.getState().error).toBe('port 27827: Address already in use');
    await applyMcpConfig();
    expect(agentsStore.getState().error).toBeNull();
  });

  it('does nothing outside the desktop shell', async () => {
    setAgentEnv({ inShell: () => false });
    await setAgentsEnabled(true);
    expect(invoke).not.toHaveBeenCalled();
    expect(w.service.setAgentsOn).not.toHaveBeenCalled();
  });

  it('saves the last use at most once a minute', () => {
    agentsStore.setState({ agents: [agent('a')] });
    const stored = () => loadAgentsState().agents[0]?.lastUsedAt;
    now = NOW + 10 * 60_000;
    touchAgent('a');
    expect(stored()).toBe(now);
    const first = now;
    now += 30_000;
    touchAgent('a');
    expect(agentsStore.getState().agents[0]?.lastUsedAt).toBe(now);
    expect(stored()).toBe(first);
    now += 31_000;
    touchAgent('a');
    expect(stored()).toBe(now);
  });
});

describe('reportAgentsOn', () => {
  it('reports news at once, the same "on" again after six hours, a failure again next time', async () => {
    agentsStore.setState({ on: true, agents: [agent('a')] });
    await reportAgentsOn();
    await reportAgentsOn();
    expect(w.service.setAgentsOn.mock.calls).toEqual([[true]]);
    now += 6 * 3_600_000;
    await reportAgentsOn();
    expect(w.service.setAgentsOn).toHaveBeenCalledTimes(2);
    agentsStore.setState({ on: false });
    w.service.setAgentsOn.mockRejectedValueOnce(new Error('offline'));
    await reportAgentsOn();
    await reportAgentsOn();
    await reportAgentsOn();
    expect(w.service.setAgentsOn.mock.calls.slice(2)).toEqual([[false], [false]]);
  });

  it('says nothing while nobody is signed in', async () => {
    setAgentEnv({ signedInUserId: () => null });
    agentsStore.setState({ on: true, agents: [agent('a')] });
    await reportAgentsOn();
    expect(w.service.setAgentsOn).not.toHaveBeenCalled();
  });
});

describe('agentAccess', () => {
  it.each<[string, Parameters<typeof agent>[1], object]>([
    ['everything', {}, { canChange: true, canDelete: true, canReadJournal: false, listIds: null, inbox: true }],
    ['read-only with the delete and journal flags', { readOnly: true, canDelete: true, canReadJournal: true }, { canChange: false, canDelete: false, canReadJournal: true }],
    ['chosen lists with the inbox', { lists: ['inbox', 'l1'], canReadJournal: true }, { canReadJournal: false, listIds: new Set(['l1']), inbox: true }],
    ['chosen lists without it', { lists: ['l1'] }, { listIds: new Set(['l1']), inbox: false }],
  ])('%s', (_, extra, expected) => {
    expect(agentAccess('a', [agent('a', extra)])).toMatchObject(expected);
  });

  it('gives an unknown agent no rights at all', () => {
    expect(agentAccess('nobody', [agent('a')])).toEqual({ canChange: false, canDelete: false, canReadJournal: false, listIds: new Set(), inbox: false });
  });
});
