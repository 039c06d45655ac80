// The resolution tools over the real resolution engine, as an agent calls them. Run in every
// device zone: the dates a typed resolution gets and its weeks left are local days.
import { afterAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { agentsStore, handleMcpMessage, resetAgentEnv, setAgentEnv, setResolutionEngine, type AgentRecord } from '../agents';
import { RESOLUTION_ENGINE, installGoalRules } from '../goals';
import { EN_MESSAGES, setLocale } from '../i18n';
import type { Goal } from '../model';
import type { ImageRef } from '../sharing';
import { NO_GOAL_RULES, createVeskStore, setCollaborators, type VeskStore } from '../store';

const NOW = new Date(2026, 2, 10, 12).getTime();
const PHOTO: ImageRef = { id: 'i'.repeat(22), key: 'k'.repeat(43), w: 10, h: 5 };
const COPY: ImageRef = { id: 'c'.repeat(22), key: 'q'.repeat(43), w: 10, h: 5 };

let store: VeskStore;
const takeAgentChanges = vi.fn(() => Promise.resolve());
const copyPhoto = vi.fn((_image: ImageRef) => Promise.resolve(COPY));

function agent(id: string, extra: Partial<AgentRecord> = {}): AgentRecord {
  return { id, name: id, token: 'ab'.repeat(32), createdAt: NOW, lastUsedAt: null, readOnly: false, lists: null, canDelete: false, canReadJournal: false, ...extra };
}

beforeEach(() => {
  setLocale('en', EN_MESSAGES);
  installGoalRules();
  setResolutionEngine(RESOLUTION_ENGINE);
  store = createVeskStore({ now: () => NOW });
  store.setState({ hydrated: true });
  takeAgentChanges.mockClear();
  copyPhoto.mockClear();
  agentsStore.setState({ on: true, agents: [agent('all')], error: null });
  setAgentEnv({
    store,
    now: () => NOW,
    lockedListIds: () => new Set(),
    inShell: () => false,
    isAppLocked: () => false,
    signedInUserId: () => 'user1',
    service: { setAgentsOn: () => Promise.resolve(), takeAgentChanges },
    photos: { uploadPhoto: () => Promise.resolve(COPY), deletePhoto: () => Promise.resolve(), copyPhoto, photoDataUrl: () => Promise.resolve(null) },
  });
});

afterAll(() => {
  setResolutionEngine(null);
  resetAgentEnv();
  setCollaborators({ goalRules: NO_GOAL_RULES });
});

async function call(name: string, args: Record<string, unknown> = {}): Promise<{ error: string | null; value: Record<string, unknown> }> {
  const answer = await handleMcpMessage('all', JSON.stringify({ jsonrpc: '2.0', id: 1, method: 'tools/call', params: { name, arguments: args } }));
  const result = (JSON.parse(answer!) as { result: { isError?: boolean; content: { text: string }[] } }).result;
  const text = result.content[0]!.text;
  return result.isError ? { error: text, value: {} } : { error: null, value: JSON.parse(text) as Record<string, unknown> };
}

function goalTitled(title: string): Goal {
  return [...store.getState().goals.values()].find((g) => g.title === title)!;
}

describe('add_resolution', () => {
  it('reads target, unit, rate and dates from text alone, and schedules this week’s milestone', async () => {
    const { value } = await call('add_resolution', { text: 'Run 10 km a week' });
    const goal = goalTitled('Run 10 km a week');
    // 10 March to 31 December: 297 days, 42 whole weeks.
    expect(goal).toMatchObject({ target: 420, unit: 'km', perWeek: 10, milestoneTitle: 'Run', icon: '🏃', startDate: '2026-03-10', endDate: '2026-12-31' });
    expect(value.added).toMatchObject({ id: goal.id, title: 'Run 10 km a week', done: 0, target: 420, unit: 'km', percent: 0, every: 'week', finished: false, has_photo: false });
    expect((value.added as { next_milestone: { title: string } }).next_milestone.title).toContain('Run');
  });

  it('takes the given fields over the text, and suggests the rhythm when nothing names one', async () => {
    // 28 to go over the 52 weeks of next year: whole amounts a week or a fortnight overshoot too far, so monthly, 3 a month.
    await call('add_resolution', { text: 'Read 24 books next year', target: 30, unit: 'novels', already_done: 2, notes: 'Mostly crime' });
    expect(goalTitled('Read 24 books next year')).toMatchObject({
      target: 30,
      unit: 'novels',
      startValue: 2,
      notes: 'Mostly crime',
      startDate: '2027-01-01',
      endDate: '2027-12-31',
      every: 'month',
      perWeek: 3,
    });
  });

  it('adds a resolution with nothing to count, with its steps', async () => {
    const { value } = await call('add_resolution', { title: 'Release my second album', nothing_to_count: true, steps: ['Write songs', ' ', 'Record', 'Mix'] });
    expect(goalTitled('Release my second album')).toMatchObject({ kind: 'done', target: 1, unit: '', milestoneTitle: 'Release my second album' });
    expect(value.added).toMatchObject({
      nothing_to_count: true,
      steps: [
        { title: 'Write songs', done: false },
        { title: 'Record', done: false },
        { title: 'Mix', done: false },
      ],
    });
  });

  it('copies the bucket item’s photo to the new resolution in the background', async () => {
    const item = store.getState().addBucketItem({ title: 'Run a marathon' });
    store.getState().updateList(item.id, { bucketPhoto: PHOTO });
    const { value } = await call('add_resolution', { text: 'Run 500 km', bucket_item: 'run a MARATHON' });
    expect(value.added).toMatchObject({ bucket_item: 'Run a marathon' });
    expect(copyPhoto).toHaveBeenCalledWith(PHOTO);
    await vi.waitFor(() => expect(goalTitled('Run 500 km').photo).toEqual(COPY));
  });

  it.each([
    [{}, 'Give `text` or `title`.'],
    [{ text: 'Read 5 books', start_date: '2026-08-01', end_date: '2026-07-01' }, 'start_date has to come before end_date.'],
    [{ text: 'Read 5 books', every: 'daily' }, 'every is week, fortnight or month.'],
    [{ text: 'Read 5 books', target: 0 }, 'target must be 1 or more.'],
    [{ text: 'Read 5 books', bucket_item: 'Moon' }, 'No bucket list item called Moon.'],
  ])('refuses %j without spending', async (args, message) => {
    expect((await call('add_resolution', args)).error).toBe(message);
    expect(store.getState().goals.size).toBe(0);
    expect(takeAgentChanges).not.toHaveBeenCalled();
  });
});

describe('add_resolution_progress', () => {
  it('adds, takes back no more than was added by hand, and says what really changed', async () => {
    await call('add_resolution', { text: 'Read 24 books' });
    expect((await call('add_resolution_progress', { resolution: 'read 24 books', amount: 3 })).value.updated).toMatchObject({ done: 3 });
    expect((await call('add_resolution_progress', { resolution: 'Read 24 books', amount: -2 })).value).toMatchObject({ taken_back: 2, updated: { done: 1 } });
    expect((await call('add_resolution_progress', { resolution: 'Read 24 books', amount: -5 })).value).toMatchObject({ taken_back: 1, updated: { done: 0 } });
    takeAgentChanges.mockClear();
    const nothing = await call('add_resolution_progress', { resolution: 'Read 24 books', amount: -1 });
    expect(nothing.error).toMatch(/^Nothing was added by hand to "Read 24 books", so nothing can be taken back\./);
    expect(takeAgentChanges).not.toHaveBeenCalled();
  });

  it.each([
    [{ resolution: 'Read 24 books', amount: 0 }, 'Give an amount other than 0.'],
    [{ resolution: 'Read 24 books', amount: 'lots' }, 'Give an amount other than 0.'],
    [{ resolution: 'Write a novel', amount: 1 }, '"Write a novel" has nothing to count: use tick_resolution.'],
    [{ resolution: 'Climb', amount: 1 }, 'No resolution called Climb.'],
  ])('refuses %j', async (args, message) => {
    await call('add_resolution', { text: 'Read 24 books' });
    await call('add_resolution', { title: 'Write a novel', nothing_to_count: true });
    expect((await call('add_resolution_progress', args)).error).toBe(message);
  });
});

describe('tick_resolution', () => {
  it('ticks a step by title, or a resolution with nothing to count, and unticks with done false', async () => {
    await call('add_resolution', { title: 'Write a novel', nothing_to_count: true, steps: ['Outline', 'Draft'] });
    const step = await call('tick_resolution', { resolution: 'Write a novel', step: 'OUTLINE' });
    expect(step.value.updated).toMatchObject({
      steps: [
        { title: 'Outline', done: true },
        { title: 'Draft', done: false },
      ],
      finished: false,
    });
    expect((await call('tick_resolution', { resolution: 'Write a novel' })).value.updated).toMatchObject({ finished: true });
    expect((await call('tick_resolution', { resolution: 'Write a novel', done: false })).value.updated).toMatchObject({ finished: false });
  });

  it('points a counting resolution to add_resolution_progress, naming its unit', async () => {
    await call('add_resolution', { text: 'Read 24 books' });
    expect((await call('tick_resolution', { resolution: 'Read 24 books' })).error).toBe('"Read 24 books" counts books: use add_resolution_progress, or name a step.');
    expect((await call('tick_resolution', { resolution: 'Read 24 books', step: 'Chapter one' })).error).toBe('"Read 24 books" has no step called Chapter one.');
  });
});

describe('list_resolutions', () => {
  it('lists the live ones of a year, finished ones only when asked', async () => {
    await call('add_resolution', { text: 'Read 24 books' });
    await call('add_resolution', { text: 'Run 100 km next year' });
    await call('add_resolution', { title: 'Paint the shed', nothing_to_count: true });
    await call('tick_resolution', { resolution: 'Paint the shed' });
    const titles = async (args: Record<string, unknown>) => ((await call('list_resolutions', args)).value.resolutions as { title: string }[]).map((r) => r.title).sort();
    expect(await titles({})).toEqual(['Read 24 books', 'Run 100 km next year']);
    expect(await titles({ year: 2026.7 })).toEqual(['Read 24 books']);
    expect(await titles({ year: 2026, include_finished: true })).toEqual(['Paint the shed', 'Read 24 books']);
    const read = ((await call('list_resolutions', {})).value.resolutions as Record<string, unknown>[]).find((r) => r.title === 'Read 24 books');
    expect(read).toMatchObject({ done: 0, ahead_by: expect.any(Number), needed_per_period: expect.any(Number), pace_note: expect.any(String) });
  });
});
