// The calendar page's month in the real program with 10,000 open tasks (500 repeating), 1,000
// planned sessions and 2,000 events: its first drawing, a switch to the next month, and picking a
// task in the month, each to the frame that shows it.
import { it } from 'vitest';
import { inPage } from '../tests/e2e/harness';
import { calendarStore, SEED_EVENTS } from './calendarMonth';
import { programWithStore } from './seededProgram';
import { keepResult } from './runHelpers';

const RUNS = Number(process.env.BENCH_RUNS ?? 10);
const EXE = process.env.QUORVANE_EXE ?? '';

const SCRIPT = `while (!window.__quorvaneAutomation?.store.getState().hydrated) await new Promise((r) => setTimeout(r, 50));
  const { store, uiStore } = window.__quorvaneAutomation;
  const frame = () => new Promise((r) => requestAnimationFrame(() => r()));
  // A task queued in a frame's callback runs once that frame's style, layout and painting are done.
  const drawn = () => new Promise((r) => requestAnimationFrame(() => setTimeout(() => r(performance.now()), 0)));
  const settle = () => new Promise((r) => setTimeout(r, 300));
  const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
  ${SEED_EVENTS}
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
  // Each switch to the next month: to React's commit (the heading changed, as the next task
  // sees it), to the next frame's start, to the end of the first frame's drawing after the click
  // (WebKit's style, layout and painting), and the script's time to the commit alone.
  const turn = async () => {
    const commits = [], frames = [], draws = [], scripts = [];
    for (let i = 0; i < ${RUNS}; i++) {
      const before = heading();
      const t0 = performance.now();
      // Asked before the click, so its task is queued ahead of any work the commit leaves for after the frame.
      const painted = drawn();
      // The heading's change is seen at once, ahead of any frame, so this is the script's time alone.
      const committed = new Promise((r) => {
        const seen = new MutationObserver(() => { seen.disconnect(); r(performance.now()); });
        seen.observe(document.querySelector('[data-page="schedule"] h2'), { childList: true, characterData: true, subtree: true });
      });
      button('Next month').click();
      while (heading() === before) await new Promise((r) => setTimeout(r, 0));
      commits.push(performance.now() - t0);
      scripts.push((await committed) - t0);
      await frame();
      frames.push(performance.now() - t0);
      draws.push((await painted) - t0);
      await settle();
    }
    for (let i = 0; i < ${RUNS}; i++) { button('Previous month').click(); await frame(); }
    await settle();
    return { commit: median(commits), frame: median(frames), frameMax: Math.max(...frames), drawn: median(draws), script: median(scripts) };
  };
  const withPanel = await turn();
  const toPlan = [...document.querySelectorAll('[data-page="schedule"] button[aria-pressed]')].find((b) => b.textContent.trim().startsWith('To plan'));
  toPlan.click();
  await frame(); await settle();
  const withoutPanel = await turn();
  toPlan.click();
  await frame(); await settle();
  // Picking the month's items one after another (its busy days show events first): the month's data stays as it was.
  const chips = [...document.querySelectorAll('[data-page="schedule"] [role="grid"]:not([aria-hidden]) [role="button"]')].filter((b) => /^(Task number|Event )/.test(b.getAttribute('aria-label') || '')).slice(0, ${RUNS});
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
    idleCallbacks: typeof requestIdleCallback === 'function',
    firstRenderMedianMs: median(firstRender), firstRenderMaxMs: Math.max(...firstRender),
    monthSwitchMedianMs: withPanel.frame, monthSwitchMaxMs: withPanel.frameMax, monthSwitchCommitMedianMs: withPanel.commit, monthSwitchDrawnMedianMs: withPanel.drawn, monthSwitchScriptMedianMs: withPanel.script,
    panelClosedSwitchMedianMs: withoutPanel.frame, panelClosedSwitchCommitMedianMs: withoutPanel.commit,
    pickMedianMs: picks.length ? median(picks) : null, pickMaxMs: picks.length ? Math.max(...picks) : null, picks: picks.length,
  };`;

it.skipIf(!EXE)('the calendar month draws and switches within frames with 10,000 tasks', { timeout: 600_000 }, async () => {
  const p = await programWithStore(calendarStore(), { width: 1600, height: 1000 });
  try {
    await p.driver.manage().setTimeouts({ script: 300_000 });
    const result = await inPage<Record<string, number | boolean | null>>(p.driver, SCRIPT);
    keepResult('month-view.json', result);
    console.log(JSON.stringify(result, null, 2));
  } finally {
    await p.stop();
  }
});
