// The review page over the real store, with the resolutions' review linked in.
import { act } from 'react';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { ReviewView } from '../review';
import { uiStore } from '../shell';
import { RecordMap, store, whenHydrated } from '../store';
import { host, root, useReactHost } from '../../tests/kit/reactHost';
import { at, done, focus, goal } from '../../tests/kit/reviewRecords';
import './pageTable';
import { loadReview } from './reviewLinks';

useReactHost();

const NOW = at('2026-03-30', '12:00');

beforeAll(async () => {
  await whenHydrated();
  await loadReview();
});

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(NOW);
  uiStore.setState(uiStore.getInitialState(), true);
  const save = goal('Save', { target: 500, unit: '$', perWeek: 10, icon: '💰', color: '#16a34a' });
  // Three measured tasks: one on its estimate, two over it by far.
  const tasks = [
    done('Put aside', '2026-03-24', { goalId: save.id, goalAmount: 200 }),
    done('Quick fix', '2026-03-24', { durationMinutes: 30 }),
    done('Big report', '2026-03-25', { durationMinutes: 60 }),
    done('Slides', '2026-03-26', { durationMinutes: 30 }),
  ];
  const sessions = [focus('2026-03-24', 30, { taskId: tasks[1]!.id }), focus('2026-03-25', 180, { taskId: tasks[2]!.id }), focus('2026-03-26', 60, { taskId: tasks[3]!.id })];
  store.setState({
    goals: RecordMap.from(new Map([[save.id, save]])),
    tasks: RecordMap.from(new Map(tasks.map((t) => [t.id, t]))),
    focusSessions: RecordMap.from(new Map(sessions.map((s) => [s.id, s]))),
  });
});
afterEach(() => vi.useRealTimers());
afterAll(() => store.setState({ goals: RecordMap.from(new Map()), tasks: RecordMap.from(new Map()), focusSessions: RecordMap.from(new Map()) }));

const section = (key: string) => host.querySelector(`section[aria-labelledby="review-section-${key}"]`)!;

describe('the review page', () => {
  it('draws each resolution’s progress as a bar in its colour, with its progress in words', async () => {
    await act(async () => root.render(<ReviewView />));
    const line = section('resolutions').querySelector('li')!;
    expect(line.textContent).toContain('40% · $200 of $500');
    const bar = line.querySelector('[role="progressbar"]')!;
    expect([bar.getAttribute('aria-label'), bar.getAttribute('aria-valuenow'), (bar.firstElementChild as HTMLElement).style.background]).toEqual([
      '💰 Save',
      '40',
      expect.stringMatching(/#16a34a|rgb\(22, 163, 74\)/),
    ]);
  });

  it('lists the estimates that ran furthest over under their own heading', async () => {
    await act(async () => root.render(<ReviewView />));
    const estimates = section('estimates');
    const texts = [...estimates.querySelectorAll('p, li')].map((n) => n.textContent);
    expect(texts).toEqual(['Tasks took about 2 times as long as you estimated, across 3 tasks.', 'Ran furthest over', expect.stringContaining('Big report'), expect.stringContaining('Slides')]);
  });
});
