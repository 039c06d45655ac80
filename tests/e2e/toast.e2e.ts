import { Key } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { inPage, programForFile } from './harness';
import { control, gone } from './find';
import { PATIENCE } from './patience';

// The toast in WebKitGTK itself: its timer, its buttons, and its place above a modal backdrop.
// No page of the program raises one yet, so the tests raise it through the handle a page driven
// by WebDriver offers.

const program = programForFile();

interface Shown {
  readonly text: string;
  readonly inDialog: boolean;
  readonly inFrame: boolean;
  readonly onTop: boolean;
  readonly fromBottom: number;
  readonly buttons: string[];
}

/**
 * A script that reads what the page shows of the toast raised with `text`, or null when there is
 * none: the status line that starts with its words, as a screen reader hears it.
 */
const reading = (text: string, framesToWait = 0) =>
  `const words = (el) => [...el.childNodes].filter((n) => n.nodeName !== 'BUTTON').map((n) => n.textContent).join('').trim();
   const find = () => [...document.querySelectorAll('[role=status]')].find((s) => words(s).startsWith(${JSON.stringify(text)}));
   let el = find();
   // A page busy with its start draws a change some frames later.
   for (let frame = 0; !el && frame < ${framesToWait}; frame++) {
     await new Promise((r) => requestAnimationFrame(() => setTimeout(r)));
     el = find();
   }
   if (!el) return null;
   // Measured where it comes to rest, once it has risen in: its animation done and its box the
   // same over two frames, as a page busy with its start may lay it out again meanwhile.
   await Promise.all(el.getAnimations().map((a) => a.finished));
   const frame = () => new Promise((r) => requestAnimationFrame(() => setTimeout(r)));
   const box = () => JSON.stringify(el.getBoundingClientRect());
   for (let last = box(), frames = 0; frames < 60; frames++) {
     await frame();
     const now = box();
     if (now === last) break;
     last = now;
   }
   const r = el.getBoundingClientRect();
   const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
   return {
     text: words(el),
     inDialog: el.closest('dialog[open]') !== null,
     // Drawn in the window's frame itself, beside its sections, when no dialog holds it.
     inFrame: el.parentElement.contains(document.querySelector('nav[aria-label="Sections"]')),
     onTop: hit !== null && el.contains(hit),
     fromBottom: Math.round(window.innerHeight - r.bottom),
     buttons: [...el.querySelectorAll('button')].map((b) => b.getAttribute('aria-label') || b.textContent),
   };`;

const shown = (text: string) => inPage<Shown | null>(program().driver, reading(text));

/**
 * Raises a toast with an Undo action that counts its runs, and reads it in the same script: on a
 * busy machine a read asked for apart could come after a five-second toast has gone.
 */
const raise = (text: string, sticky: boolean) =>
  inPage<Shown | null>(
    program().driver,
    `window.__actionRuns = 0;
     window.__quorvaneAutomation.uiStore.getState().showToast(${JSON.stringify(text)},
       { label: 'Undo', run: () => { window.__actionRuns += 1; } }, ${sticky});
     ${reading(text, 300)}`,
  );

describe('the toast in the real program', () => {
  it('shows above the frame and goes by itself after five seconds', async () => {
    const d = program().driver;
    const start = Date.now();
    const first = await raise('Task completed', false);
    // The whole reading in the message, so a run that fails says which part was wrong.
    expect(first, JSON.stringify(first)).toEqual({
      text: 'Task completed',
      inDialog: false,
      inFrame: true,
      onTop: true,
      fromBottom: 24,
      buttons: ['Undo'],
    });
    await d.wait(async () => (await shown('Task completed')) === null, PATIENCE, 'the toast to go by itself');
    expect(Date.now() - start).toBeGreaterThanOrEqual(4_500);
  });

  it('keeps a sticky toast until its close button, and runs an action once before going', async () => {
    const d = program().driver;
    await raise('An update is ready', true);
    // Longer than a toast that goes by itself stays.
    await d.sleep(5_500);
    expect((await shown('An update is ready'))?.buttons).toEqual(['Undo', 'Dismiss']);
    await (await control(d, 'button', 'Dismiss')).click();
    await d.wait(async () => (await shown('An update is ready')) === null, PATIENCE, 'the dismissed toast to go');

    await raise('Task deleted', true);
    await (await control(d, 'button', 'Undo')).click();
    await d.wait(async () => (await shown('Task deleted')) === null, PATIENCE, 'the toast to go after its action');
    expect(await inPage<number>(d, 'return window.__actionRuns;')).toBe(1);
  });

  it('moves into an open confirmation dialog, above its backdrop, and back out when it closes', async () => {
    const d = program().driver;
    await inPage<void>(d, `window.__answer = 'pending'; window.__quorvaneAutomation.ask({ title: 'Delete this task?' }).then((a) => { window.__answer = a; });`);
    await control(d, 'dialog', 'Delete this task?');
    expect(await raise('Saved', true)).toMatchObject({ text: 'Saved', inDialog: true, onTop: true });

    await d.actions().sendKeys(Key.ESCAPE).perform();
    await gone(d, 'dialog', 'Delete this task?');
    await d.wait(async () => (await inPage<string>(d, 'return String(window.__answer);')) === 'false', PATIENCE, 'the question to be answered no');
    expect(await shown('Saved')).toMatchObject({ text: 'Saved', inDialog: false, inFrame: true, onTop: true });
  });
});
