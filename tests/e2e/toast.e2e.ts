import { Key } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { inPage, programForFile } from './harness';
import { control } from './find';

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

/** What the page shows of the toast, or null when there is none. */
const shown = () =>
  inPage<Shown | null>(
    program().driver,
    `const el = document.querySelector('.toast[role=status]');
     if (!el) return null;
     // Measured where it comes to rest, once it has risen in.
     await Promise.all(el.getAnimations().map((a) => a.finished));
     const r = el.getBoundingClientRect();
     const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
     return {
       text: el.querySelector('.toast__text').textContent,
       inDialog: el.closest('dialog[open]') !== null,
       inFrame: el.parentElement.classList.contains('app'),
       onTop: hit !== null && el.contains(hit),
       fromBottom: Math.round(window.innerHeight - r.bottom),
       buttons: [...el.querySelectorAll('button')].map((b) => b.getAttribute('aria-label') || b.textContent),
     };`,
  );

const raise = (text: string, sticky: boolean) =>
  inPage<void>(
    program().driver,
    `window.__actionRuns = 0;
     window.__quorvaneAutomation.uiStore.getState().showToast(${JSON.stringify(text)},
       { label: 'Undo', run: () => { window.__actionRuns += 1; } }, ${sticky});`,
  );

describe('the toast in the real program', () => {
  it('shows above the frame and goes by itself after five seconds', async () => {
    const d = program().driver;
    await raise('Task completed', false);
    const start = Date.now();
    expect(await d.wait(shown, 5_000)).toEqual({
      text: 'Task completed',
      inDialog: false,
      inFrame: true,
      onTop: true,
      fromBottom: 24,
      buttons: ['Undo'],
    });
    await d.wait(async () => (await shown()) === null, 10_000);
    expect(Date.now() - start).toBeGreaterThanOrEqual(4_500);
  });

  it('keeps a sticky toast until its close button, and runs an action once before going', async () => {
    const d = program().driver;
    await raise('An update is ready', true);
    await d.sleep(5_500);
    expect((await shown())?.buttons).toEqual(['Undo', 'Dismiss']);
    await (await control(d, 'button', 'Dismiss')).click();
    await d.wait(async () => (await shown()) === null, 2_000);

    await raise('Task deleted', true);
    await (await control(d, 'button', 'Undo')).click();
    await d.wait(async () => (await shown()) === null, 2_000);
    expect(await inPage<number>(d, 'return window.__actionRuns;')).toBe(1);
  });

  it('moves into an open confirmation dialog, above its backdrop, and back out when it closes', async () => {
    const d = program().driver;
    await inPage<void>(d, `window.__answer = 'pending'; window.__quorvaneAutomation.ask({ title: 'Delete this task?' }).then((a) => { window.__answer = a; });`);
    await d.wait(async () => (await inPage<number>(d, 'return document.querySelectorAll("dialog.dialog--confirm[open]").length;')) === 1, 5_000);
    await raise('Saved', true);
    expect(await shown()).toMatchObject({ text: 'Saved', inDialog: true, onTop: true });

    await d.actions().sendKeys(Key.ESCAPE).perform();
    await d.wait(async () => (await inPage<string>(d, 'return String(window.__answer);')) === 'false', 5_000);
    expect(await shown()).toMatchObject({ text: 'Saved', inDialog: false, inFrame: true, onTop: true });
  });
});
