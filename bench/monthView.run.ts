// The calendar page's month in the real program with 10,000 open tasks (500 repeating), 1,000
// planned sessions and 2,000 events: its first drawing, a switch to the next month, and picking a
// task in the month, each to the frame that shows it.
import { it } from 'vitest';
import { dayFromToday } from '../tests/browser/fixture/pageWork';
import { inPage } from '../tests/e2e/harness';
import { createVeskStore, type VeskStore } from '../web/store';
import { programWithStore } from './seededProgram';
import { keepResult } from './runHelpers';

const RUNS = Number(process.env.BENCH_RUNS ?? 10);
const EXE = process.env.QUORVANE_EXE ?? '';

function calendarStore(): VeskStore {
  const store = createVeskStore();
  const s = store.getState();
  const tasks = s.addTasks(
    Array.from({ length: 10_000 }, (_, i) => ({
      title: `Task number ${i} with a fairly ordinary title`,
      due: i % 5 === 0 ? null : { date: dayFromToday((i % 120) - 30), time: i % 3 ? null : `${String(8 + (i % 10)).padStart(2, '0')}:00` },
      recurrence: i < 500 ? { freq: i % 2 ? ('weekly' as const) : ('daily' as const), interval: 1 } : null,
    })),
  );
  tasks.slice(0, 1000).forEach((task, i) => s.addSession(task.id, { date: dayFromToday((i % 60) - 10), time: '14:00', minutes: 60 }));
  return store;
}

const SCRIPT = `while (!window.__quorvaneAutomation?.store.getState().hydrated) await new Promise((r) => setTimeout(r, 50));
  const { store, uiStore, calendar } = window.__quorvaneAutomation;
  const frame = () => new Promise((r) => requestAnimationFrame(() => r()));
  const settle = () => new Promise((r) => setTimeout(r, 300));
  const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
  const now = Date.now(), day = 86_400_000;
  // A subscribed calendar's events over the months around today, as a read feed leaves them.
  calendar.store.setState({
    feeds: [{ id: 'bench', url: 'https://calendar.example.test/bench.ics', name: 'Bench', color: null, enabled: true, kind: 'feed', error: null }],
    events: Array.from({ length: 2000 }, (_, i) => {
      const start = now + ((i % 90) - 20) * day + (i % 10) * 3_600_000;
      return { id: 'e' + i + '@bench', sourceId: 'bench', title: 'Event ' + i, start, end: start + 3_600_000, allDay: i % 20 === 0, location: null, notes: null, url: null };
    }),
  });
  const heading = () => document.querySelector('[data-page="schedule"] h2')?.textContent ?? '';
  const firstRender = [];
  for (let i = 0; i < ${RUNS}; i++) {
    uiStore.getState().setPage('list');
    await frame(); await settle();
    const t0 = performance.now();
    uiStore.getState().setPage('schedule');
    while (document.querySelectorAll('[data-page="schedule"] [role="gridcell"]').length < 28) await new Promise((r) => setTimeout(r, 0));
    await frame();
    firstRender.push(performance.now() - t0);
  }
  await settle();
  const button = (name) => document.querySelector('[data-page="schedule"] button[aria-label="' + name + '"]');
  // Each switch to the next month: to React's commit (the heading changed) and to the frame drawn.
  const turn = async () => {
    const commits = [], frames = [];
    for (let i = 0; i < ${RUNS}; i++) {
      const before = heading();
      const t0 = performance.now();
      button('Next month').click();
      while (heading() === before) await new Promise((r) => setTimeout(r, 0));
      commits.push(performance.now() - t0);
      await frame();
      frames.push(performance.now() - t0);
      await settle();
    }
    for (let i = 0; i < ${RUNS}; i++) { button('Previous month').click(); await frame(); }
    await settle();
    return { commit: median(commits), frame: median(frames), frameMax: Math.max(...frames) };
  };
  const withPanel = await turn();
  const toPlan = [...document.querySelectorAll('[data-page="schedule"] button[aria-pressed]')].find((b) => b.textContent.trim().startsWith('To plan'));
  toPlan.click();
  await frame(); await settle();
  const withoutPanel = await turn();
  toPlan.click();
  await frame(); await settle();
  // Picking the month's items one after another (its busy days show events first): the month's data stays as it was.
  const chips = [...document.querySelectorAll('[data-page="schedule"] [role="grid"] [role="button"]')].filter((b) => /^(Task number|Event )/.test(b.getAttribute('aria-label') || '')).slice(0, ${RUNS});
  const picks = [];
  for (const chip of chips) {
    const t0 = performance.now();
    chip.click();
    await frame();
    picks.push(performance.now() - t0);
    await settle();
  }
  return {
    tasks: store.getState().tasks.size,
    firstRenderMedianMs: median(firstRender), firstRenderMaxMs: Math.max(...firstRender),
    monthSwitchMedianMs: withPanel.frame, monthSwitchMaxMs: withPanel.frameMax, monthSwitchCommitMedianMs: withPanel.commit,
    panelClosedSwitchMedianMs: withoutPanel.frame, panelClosedSwitchCommitMedianMs: withoutPanel.commit,
    pickMedianMs: picks.length ? median(picks) : null, pickMaxMs: picks.length ? Math.max(...picks) : null, picks: picks.length,
  };`;

it.skipIf(!EXE)('the calendar month draws and switches within frames with 10,000 tasks', { timeout: 600_000 }, async () => {
  const p = await programWithStore(calendarStore(), { width: 1600, height: 1000 });
  try {
    await p.driver.manage().setTimeouts({ script: 300_000 });
    const result = await inPage<Record<string, number | null>>(p.driver, SCRIPT);
    keepResult('month-view.json', result);
    console.log(JSON.stringify(result, null, 2));
  } finally {
    await p.stop();
  }
});
