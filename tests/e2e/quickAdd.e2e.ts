// Quick add from anywhere, on the real program under a window manager: the global shortcut opens
// the small window, typing shows what the main page reads, and Return adds the task there.
import type { ChildProcess } from 'node:child_process';
import { afterEach, describe, expect, it } from 'vitest';
import { button, freshHome, inPage, probeUntil, ready, useProgram, type Program } from './harness';
import { opened } from './processKit';
import { PATIENCE } from './patience';
import { hasFocus, keys, picture, shownWindowOfSize, startWindowManager } from './x11';

const programs = useProgram();
let program: Program | undefined;
let wm: ChildProcess | undefined;
afterEach(() => {
  wm?.kill();
  wm = undefined;
});

const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));
const until = <T>(what: string, probe: () => Promise<T | null> | T | null) => probeUntil(what, PATIENCE, probe);

/** The quick-add window's X id while it shows. */
const quickAddWindow = () => shownWindowOfSize(620, 122);

/** Presses Ctrl+Alt+N until the window shows: the main page registers the keys once its data is in. */
async function openQuickAdd(): Promise<string> {
  return until('the quick-add window', async () => {
    keys('key', 'ctrl+alt+n');
    await sleep(500);
    return quickAddWindow();
  });
}

interface Chip {
  kind: string;
  text: string;
  level?: number;
}

/**
 * The chips of the main page's answer to the whole text typed, once it came. An answer to the text
 * part-typed can look alike (the same title, and "!" read on its own is a priority too), so the
 * answer is found by the number of the request that carried the whole text.
 */
const chipsOf = (p: Program, text: string) =>
  inPage<Chip[] | null>(
    p.driver,
    `const asked = window.__asked.findLast((c) => c.kind === 'preview' && c.text === ${JSON.stringify(text)});
     const answer = asked && window.__previews.find((a) => a.seq === asked.seq);
     return answer ? answer.chips : null;`,
  );

describe('quick add from anywhere', () => {
  it('shows the chips while typing, adds on Return and closes; the main window shows the task', async () => {
    wm = await startWindowManager();
    program = await programs.start(freshHome());
    await ready(program);
    const d = program.driver;
    await opened(program);
    await inPage(
      d,
      `window.__previews = []; window.__asked = []; window.__setups = 0;
       window.__QUORVANE__.listen('quickadd:cmd', (c) => window.__asked.push(c));
       window.__QUORVANE__.listen('quickadd:preview', (p) => window.__previews.push(p));
       window.__QUORVANE__.listen('quickadd:setup', () => window.__setups++);
       return null;`,
    );

    for (const theme of ['dark', 'light']) {
      await inPage(d, `window.__quorvaneAutomation.uiStore.getState().setTheme('${theme}'); return null;`);
      await inPage(d, 'window.__setups = 0; return null;');
      const id = await openQuickAdd();
      // The window takes the focus a moment after it maps, and its field once its page hears it was
      // shown (it then asks the main page for its setup): keys typed before would go elsewhere.
      await until('the focus', () => hasFocus(id));
      await until('the field to take keys', () => inPage<boolean>(d, 'return window.__setups > 0 || null;'));
      // Only this opening's requests and answers count: the numbers may start again with each opening.
      await inPage(d, 'window.__previews.length = 0; window.__asked.length = 0; return null;');
      const typed = 'Call mum tomorrow 5pm #family !2';
      keys('type', '--delay', '30', typed);
      const chips = await until('the chips of the whole text', () => chipsOf(program!, typed));
      expect(chips!.map((c) => [c.kind, c.kind === 'tag' ? c.text : '', c.level ?? 0])).toEqual([
        ['date', '', 0],
        ['tag', 'family', 0],
        ['priority', '', 2],
      ]);
      await sleep(300);
      picture(id, `quick-add-${theme}`);
      if (theme === 'dark') {
        // Escape closes without adding; the next opening starts empty.
        keys('key', 'Escape');
        await until('the window to hide', () => (quickAddWindow() ? null : true));
      }
    }

    keys('key', 'Return');
    await until('the window to hide', () => (quickAddWindow() ? null : true));
    const added = await inPage<{ title: string; tags: string[]; priority: number }[]>(
      d,
      `return [...window.__quorvaneAutomation.store.getState().tasks.values()].filter((t) => !t.deleted).map((t) => ({ title: t.title, tags: t.tags, priority: t.priority }));`,
    );
    expect(added).toEqual([{ title: 'Call mum', tags: ['family'], priority: 2 }]);

    await (await button(d, 'Inbox')).click();
    await until('the task in the list', async () => ((await inPage<string>(d, 'return document.body.innerText;')).includes('Call mum') ? true : null));
  }, 150_000);
});
