// The pages opened as a user opens them, for the benchmarks that time them: the store they open
// over, and the page code that presses each page's control and waits for its content.
import { filledStore } from '../tests/browser/fixture/pageWork';
import type { VeskStore } from '../web/store';

/** A page that shows nothing for this long counts as this long: the run goes on to the next page. */
export const LIMIT_MS = 120_000;

/** `count` ordinary tasks, one in five of them done and one in fifty in the bin, and five habits. */
export function seededStore(count: number): VeskStore {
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
export const KIT = `
  const named = (selector, name) => [...document.querySelectorAll(selector)].find((el) =>
    (el.getAttribute('aria-label') || el.textContent || '').replace(/\\s+/g, ' ').trim() === name && el.getClientRects().length > 0);
  const press = (name) => {
    const el = named('button', name);
    if (!el) throw new Error('no button ' + name);
    el.click();
  };
  // The clock read inside the frame's callback: the content tested there is what that frame paints.
  const frame = () => new Promise((r) => requestAnimationFrame(() => r(performance.now())));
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

export interface PageStep {
  readonly page: string;
  /** Page code that acts as the user does and waits for the content: gives the time in ms, or times by name. */
  readonly script: string;
}

const open = (page: string, control: string, shown: string): PageStep => ({
  page,
  script: `return shownAfter(() => press(${JSON.stringify(control)}), ${shown});`,
});

const SEARCH_WORD = 'fairly';

// The order of a first look around; the program starts on Today, so Today comes last, from search.
export const STEPS: readonly PageStep[] = [
  open('all tasks', 'All tasks', `listPage('All tasks')`),
  open('a list', 'listaaaaaaa1', `listPage('listaaaaaaa1')`),
  open('matrix', 'Matrix', `() => { const q = document.querySelectorAll('main[data-page=matrix] .matrix__quadrant'); return q.length === 4 && rows() > 0; }`),
  open('completed', 'Completed', `listPage('Completed')`),
  open('bin', 'Recently deleted', `() => title() === 'Recently deleted' && document.querySelectorAll('main .bin__row').length > 0`),
  open('habits', 'Habits', `() => !!document.querySelector('main[data-page=habits]')?.textContent?.includes('Practise')`),
  {
    page: 'focus',
    // The page with its timer and task choice, then the choice opened as a person opens it (a click
    // on the field): until its list shows tasks to pick from.
    script: `const field = () => document.querySelector('main[data-page=pomodoro] input[role=combobox]');
      const shown = await shownAfter(() => press('Focus'), () => !!field());
      const listed = await shownAfter(() => field().click(), () => document.querySelectorAll('main[data-page=pomodoro] [role=option]').length > 1);
      return { focus: shown, 'focus task list': listed };`,
  },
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
