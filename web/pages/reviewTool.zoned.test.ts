// get_review over the real review builder, as an agent calls it.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { agentsStore, handleMcpMessage, resetAgentEnv, setAgentEnv, setReviewSource, type AgentRecord } from '../agents';
import { createVeskStore } from '../store';
import { at, done, focus, list, note, stateOf } from '../../tests/kit/reviewRecords';
import { loadReview } from './reviewLinks';

const NOW = at('2026-04-01', '12:00');
const diary = list('Diary');
const home = list('Home');

function agent(id: string, extra: Partial<AgentRecord> = {}): AgentRecord {
  return { id, name: id, token: 'ab'.repeat(32), createdAt: NOW, lastUsedAt: null, readOnly: false, lists: null, canDelete: false, canReadJournal: false, ...extra };
}

beforeAll(async () => {
  const review = await loadReview();
  setReviewSource((state, request, now) => Promise.resolve(review.reviewForAgent(state, request, now)));
  const secret = done('Secret plan', '2026-03-24', { listId: diary.id });
  const store = createVeskStore({ now: () => NOW });
  store.setState({
    ...stateOf({
      lists: [diary, home],
      tasks: [secret, done('Mow lawn', '2026-03-25', { listId: home.id }), done('Old thing', '2026-02-10')],
      focusSessions: [focus('2026-03-24', 50, { taskId: secret.id })],
      dayNotes: [note('2026-03-25', 'A quiet day')],
      settings: { weeklyReview: { enabled: true, weekday: 1, hour: 9, minute: 0 } },
    }),
    hydrated: true,
  });
  agentsStore.setState({ on: true, agents: [agent('reader'), agent('diarist', { canReadJournal: true }), agent('chosen', { lists: [home.id] })], error: null });
  setAgentEnv({ store, now: () => NOW, lockedListIds: () => new Set([diary.id]), inShell: () => false, isAppLocked: () => false, signedInUserId: () => null });
});

afterAll(() => {
  setReviewSource(null);
  resetAgentEnv();
});

async function call(agentId: string, args: Record<string, unknown>): Promise<{ isError?: boolean; text: string }> {
  const answer = await handleMcpMessage(agentId, JSON.stringify({ jsonrpc: '2.0', id: 1, method: 'tools/call', params: { name: 'get_review', arguments: args } }));
  const result = (JSON.parse(answer!) as { result: { isError?: boolean; content: { text: string }[] } }).result;
  return { isError: result.isError, text: result.content[0]!.text };
}

describe('get_review', () => {
  it('answers the latest week without locked lists or, without the right, the journal', async () => {
    const answer = await call('reader', {});
    const review = JSON.parse(answer.text) as { from: string; to: string; markdown: string };
    expect([review.from, review.to]).toEqual(['2026-03-23', '2026-03-29']);
    expect(review.markdown).toContain('Mow lawn');
    expect(review.markdown).not.toContain('Secret plan');
    expect(review.markdown).not.toContain('| focus minutes | 50 |');
    expect(review.markdown).not.toContain('A quiet day');
  });

  it('shows the journal with the right', async () => {
    expect(JSON.parse((await call('diarist', {})).text).markdown).toContain('A quiet day');
  });

  it.each([
    [{ period: 'month' }, '2026-03-01', '2026-03-31'],
    [{ period: 'month', back: '1.9' }, '2026-02-01', '2026-02-28'],
    [{ period: 'week', back: 2 }, '2026-03-09', '2026-03-15'],
    [{ back: 'soon' }, '2026-03-23', '2026-03-29'],
    [{ back: -3 }, '2026-03-23', '2026-03-29'],
    // Ten years back at the most.
    [{ back: 1e15 }, '2016-04-04', '2016-04-10'],
    [{ period: 'month', back: Number.MAX_VALUE }, '2016-03-01', '2016-03-31'],
    [{ period: 'month', back: 'Infinity' }, '2016-03-01', '2016-03-31'],
  ])('%j covers %s to %s', async (args, from, to) => {
    const review = JSON.parse((await call('reader', args)).text) as { from: string; to: string };
    expect([review.from, review.to]).toEqual([from, to]);
  });

  it('is refused to an agent that sees chosen lists only', async () => {
    const answer = await call('chosen', {});
    expect(answer.isError).toBe(true);
  });
});
