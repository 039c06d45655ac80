// One file taken in through a dialog of the real program (an import, a restore), measured on the
// page: the time of each half and the page's longest stall meanwhile (a timer that asks for a turn
// as often as it can; the gap between two of its turns), and the two seconds after.
import { By, type WebDriver, type WebElement } from 'selenium-webdriver';
import { inPage } from '../../tests/e2e/harness';

export interface Half {
  readonly ms: number;
  readonly stallMs: number;
}

export interface DialogRun {
  readonly read: Half;
  /** From the press of the dialog's button to its summary. */
  readonly taking: Half;
  /** The two seconds after the summary showed: the saving of what came in. */
  readonly after: Half;
  readonly summary: string;
  /** When the button was pressed, each stall over 50 ms as [start, length], and when the store changed (page clock, ms). */
  readonly t0: number;
  readonly gaps: readonly [number, number][];
  readonly changedAt: readonly number[];
}

/**
 * Chooses `path` in the open `dialog`, waits for its preview, presses the enabled button whose text
 * matches `button` and waits for a status starting with `done`. The watch starts before the file
 * is chosen: the change event marks the start of reading.
 */
export async function takeInThroughDialog(d: WebDriver, dialog: WebElement, path: string, button: RegExp, done: string): Promise<DialogRun> {
  await d.executeScript(
    `const w = (window.__dialogWatch = { longest: 0, last: performance.now(), chosenAt: 0, on: true, gaps: [], changedAt: [] });
     window.__quorvaneAutomation.store.subscribe(() => w.changedAt.push(Math.round(performance.now())));
     const tick = () => { const t = performance.now(); if (t - w.last > 50) w.gaps.push([Math.round(w.last), Math.round(t - w.last)]); w.longest = Math.max(w.longest, t - w.last); w.last = t; if (w.on) setTimeout(tick, 0); };
     setTimeout(tick, 0);
     document.addEventListener('change', () => { w.chosenAt = performance.now(); w.longest = 0; w.last = w.chosenAt; }, { capture: true, once: true });`,
  );
  await (await dialog.findElement(By.css('input[type="file"]'))).sendKeys(path);
  return await inPage<DialogRun>(
    d,
    `const w = window.__dialogWatch;
     const until = async (found) => { for (;;) { const v = found(); if (v) return v; await new Promise((r) => setTimeout(r, 10)); } };
     const phase = () => { const t = performance.now(); return Math.max(w.longest, t - w.last); };
     const dialog = document.querySelector('input[type="file"]').closest('dialog, [role="dialog"]');
     const pattern = new RegExp(${JSON.stringify(button.source)});
     const button = await until(() => [...dialog.querySelectorAll('button')].find((b) => pattern.test(b.textContent) && !b.disabled));
     await until(() => w.chosenAt > 0);
     const read = { ms: performance.now() - w.chosenAt, stallMs: phase() };
     w.longest = 0; w.last = performance.now();
     // With WebKit's sampling profiler exposed (JSC_useSamplingProfiler=1
     // JSC_exposeProfilersOnGlobalObject=1), the samples of the pressing and the two seconds after
     // go to a file of their own, its first sample at t0.
     globalThis.__dumpAndClearSamplingProfilerSamples?.();
     const t0 = performance.now();
     button.click();
     const status = await until(() => [...dialog.querySelectorAll('[role="status"]')].find((s) => s.textContent.startsWith(${JSON.stringify(done)})));
     const taking = { ms: performance.now() - t0, stallMs: phase() };
     w.longest = 0; w.last = performance.now();
     const t1 = performance.now();
     await new Promise((r) => setTimeout(r, 2000));
     const after = { ms: performance.now() - t1, stallMs: phase() };
     w.on = false;
     globalThis.__dumpAndClearSamplingProfilerSamples?.();
     return { read, taking, after, summary: status.textContent, t0: Math.round(t0), gaps: w.gaps, changedAt: w.changedAt };`,
  );
}
