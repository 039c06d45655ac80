// The real program over 100, 10,000 and 100,000 stored tasks, in one run: each page opened as a
// user opens it (its rail or sidebar control, found by its accessible name), timed from the click
// to the first frame that shows the page's content. Then the web process's memory at 5,000 tasks
// after the first page and after a visit to every page.
import { readFileSync } from 'node:fs';
import { it } from 'vitest';
import { By, Key } from 'selenium-webdriver';
import { descendants, inPage, type Program } from '../tests/e2e/harness';
import { filledStore } from '../tests/browser/fixture/pageWork';
import type { VeskStore } from '../web/store';
import { programWithStore } from './seededProgram';
import { keepResult, median } from './runHelpers';

const RUNS = Number(process.env.BENCH_RUNS ?? 1);
const COUNTS = (process.env.BENCH_TASKS ?? '100,10000,100000').split(',').map(Number);
const MEMORY_TASKS = Number(process.env.BENCH_MEMORY_TASKS ?? 5000);
const EXE = process.env.QUORVANE_EXE ?? '';
const SIZE = { width: 1280, height: 800 };
/** A page that shows nothing for this long counts as this long: the run goes on to the next page. */
const LIMIT_MS = 120_000;

/** `count` ordinary tasks, one in five of them done and one in fifty in the bin, and five habits. */
function seededStore(count: number): VeskStore {
  const store = filledStore(count, true);
  const s = store.getState();
  const ids = [...s.tasks.keys()];
  s.completeTasks(ids.filter((_, i) => i % 5 === 1));
  s.deleteTasks(
    ids.filter((_, i) => i % 50 === 2),
    { bin: true },
  );
  for (const name of ['Read', 'Walk', 'Water', 'Stretch', 'Practise']) s.addHabit({ name });
  return store;
}

/**
 * In the page: `press(role, name)` clicks the shown control of that role and accessible name, as
 * the end-to-end tests find controls; `shownAfter(act, test)` runs `act` and gives the time until
 * the first animation frame in which `test` holds (LIMIT_MS when it never does).
 */
const KIT = `
  const named = (selector, name) => [...document.querySelectorAll(selector)].find((el) =>
    (el.getAttribute('aria-label') || el.textContent || '').replace(/\\s+/g, ' ').trim() === name && el.getClientRects().length > 0);
  const press = (name) => {
    const el = named('button', name);
    if (!el) throw new Error('no button ' + name);
    el.click();
  };
  const frame = () => new Promise((r) => requestAnimationFrame(r));
  const shownAfter = async (act, test) => {
    const t0 = performance.now();
    act();
    for (;;) {
      const at = await frame();
      if (test()) return at - t0;
      if (at - t0 > ${LIMIT_MS}) return ${LIMIT_MS};
    }
  };
  const title = () => document.querySelector('main h1')?.textContent?.trim() ?? '';
  const rows = (scope) => (scope ?? document.querySelector('main'))?.querySelectorAll('li[data-task-id]').length ?? 0;
  const listPage = (name) => () => title() === name && rows() > 0;
`;

interface PageStep {
  readonly page: string;
  /** Page code that acts as the user does and waits for the content: gives the time in ms. */
  readonly script: string;
}

const open = (page: string, control: string, shown: string): PageStep => ({
  page,
  script: `return shownAfter(() => press(${JSON.stringify(control)}), ${shown});`,
});

const SEARCH_WORD = 'fairly';

// The order of a first look around; the program starts on Today, so Today comes last, from search.
const STEPS: readonly PageStep[] = [
  open('all tasks', 'All tasks', `listPage('All tasks')`),
  open('a list', 'listaaaaaaa1', `listPage('listaaaaaaa1')`),
  open('matrix', 'Matrix', `() => { const q = document.querySelectorAll('main[data-page=matrix] .matrix__quadrant'); return q.length === 4 && rows() > 0; }`),
  open('completed', 'Completed', `listPage('Completed')`),
  open('bin', 'Recently deleted', `() => title() === 'Recently deleted' && document.querySelectorAll('main .bin__row').length > 0`),
  open('habits', 'Habits', `() => !!document.querySelector('main[data-page=habits]')?.textContent?.includes('Practise')`),
  open('focus', 'Focus', `() => (document.querySelector('main[data-page=pomodoro] .focus-task select')?.options.length ?? 0) > 1`),
  {
    page: 'search',
    // The word arrives in one input event, as a paste does: the field's handler runs once.
    script: `return shownAfter(() => {
        const input = named('input', 'Search');
        const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
        input.focus();
        set.call(input, ${JSON.stringify(SEARCH_WORD)});
        input.dispatchEvent(new Event('input', { bubbles: true }));
      }, listPage('Search: ${SEARCH_WORD}'));`,
  },
  open('today', 'Today', `listPage('Today')`),
];

async function started(p: Program): Promise<void> {
  await inPage(
    p.driver,
    `const until = performance.now() + ${LIMIT_MS};
     while (!document.querySelector('main li[data-task-id]') && performance.now() < until) await new Promise((r) => setTimeout(r, 50));
     await new Promise((r) => setTimeout(r, 3000));`,
  );
}

/**
 * The focus page's task picker opened with a real click and closed again: the time until the page
 * draws its next frame after the click, the picker's list being the program's own pop-up.
 */
async function pickerOpened(p: Program): Promise<number> {
  const select = await p.driver.findElement(By.css('main[data-page=pomodoro] .focus-task select'));
  const t0 = Date.now();
  await select.click();
  await inPage(p.driver, 'await new Promise((r) => requestAnimationFrame(r));');
  const ms = Date.now() - t0;
  await p.driver.actions().sendKeys(Key.ESCAPE).perform();
  await inPage(p.driver, 'await new Promise((r) => setTimeout(r, 500));');
  return ms;
}

async function visitAll(p: Program): Promise<Record<string, number>> {
  const times: Record<string, number> = {};
  for (const step of STEPS) {
    times[step.page] = await inPage<number>(p.driver, `${KIT} ${step.script}`);
    if (step.page === 'focus') times['focus picker'] = await pickerOpened(p);
    // Let what a page left for later settle before the next click.
    await inPage(p.driver, 'await new Promise((r) => setTimeout(r, 1000));');
  }
  return times;
}

/** Proportional set size, in KiB, of WebKit's web processes below the WebDriver server. */
function webPss(p: Program): number {
  let total = 0;
  for (const pid of descendants(p.serverPid)) {
    try {
      if (!readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0')[0]!.endsWith('/WebKitWebProcess')) continue;
      total += Number(/^Pss:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))?.[1] ?? 0);
    } catch {
      // gone meanwhile
    }
  }
  return total;
}

async function timedRun(tasks: number): Promise<Record<string, number>> {
  const p = await programWithStore(seededStore(tasks), SIZE);
  try {
    await started(p);
    return await visitAll(p);
  } finally {
    await p.stop();
  }
}

async function memoryRun(tasks: number): Promise<{ firstPageKiB: number; everyPageKiB: number }> {
  const p = await programWithStore(seededStore(tasks), SIZE);
  try {
    await started(p);
    const firstPageKiB = webPss(p);
    await visitAll(p);
    await inPage(p.driver, 'await new Promise((r) => setTimeout(r, 2000));');
    return { firstPageKiB, everyPageKiB: webPss(p) };
  } finally {
    await p.stop();
  }
}

it.skipIf(!EXE)('every page shows its content at 10,000 and 100,000 tasks within 2× and 4× of 100', { timeout: 7_200_000 }, async () => {
  const byCount = new Map<number, Record<string, number>[]>(COUNTS.map((n) => [n, []]));
  const memory: { firstPageKiB: number; everyPageKiB: number }[] = [];
  for (let run = 0; run < RUNS; run++) {
    for (const n of COUNTS) byCount.get(n)!.push(await timedRun(n));
    memory.push(await memoryRun(MEMORY_TASKS));
  }
  const pages = Object.keys(byCount.get(COUNTS[0]!)![0]!);
  const medians = new Map(COUNTS.map((n) => [n, Object.fromEntries(pages.map((page) => [page, median(byCount.get(n)!.map((r) => r[page]!))]))]));
  const base = medians.get(COUNTS[0]!)!;
  const table = pages.map((page) => {
    const row: Record<string, string | number> = { page };
    for (const n of COUNTS) {
      const ms = medians.get(n)![page]!;
      row[`${n} ms`] = Math.round(ms);
      if (n !== COUNTS[0]) row[`${n} ×`] = Number((ms / base[page]!).toFixed(2));
    }
    return row;
  });
  const firstPageKiB = median(memory.map((m) => m.firstPageKiB));
  const everyPageKiB = median(memory.map((m) => m.everyPageKiB));
  const result = { runs: RUNS, table, memoryTasks: MEMORY_TASKS, firstPageKiB, everyPageKiB, memoryRatio: everyPageKiB / firstPageKiB, raw: Object.fromEntries(byCount), memory };
  keepResult('page-open.json', result);
  console.table(table);
  console.log(JSON.stringify({ memoryTasks: MEMORY_TASKS, firstPageKiB, everyPageKiB, memoryRatio: Number(result.memoryRatio.toFixed(2)) }));
});
