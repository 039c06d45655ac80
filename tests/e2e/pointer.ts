import { Origin, type WebDriver, type WebElement } from 'selenium-webdriver';
import { keys } from './x11';

/** Presses on one element, moves in steps to another and lets go, as a hand with a mouse does. */
export async function drag(d: WebDriver, from: WebElement, to: WebElement): Promise<void> {
  await d
    .actions({ async: true })
    .move({ origin: from })
    .press()
    .move({ origin: Origin.POINTER, x: 0, y: 12, duration: 100 })
    .move({ origin: to, duration: 200 })
    .move({ origin: to, x: 2, y: 1, duration: 50 })
    .release()
    .perform();
}

/** Presses on an element, moves in steps to a point of the window and lets go there. */
export async function dragToPoint(d: WebDriver, from: WebElement, end: { readonly x: number; readonly y: number }): Promise<void> {
  const start = await centreOf(from);
  let chain = d
    .actions({ async: true })
    .move({ origin: Origin.VIEWPORT, ...start })
    .press();
  for (let i = 1; i <= 8; i += 1) {
    chain = chain.move({ origin: Origin.VIEWPORT, x: Math.round(start.x + ((end.x - start.x) * i) / 8), y: Math.round(start.y + ((end.y - start.y) * i) / 8), duration: 30 });
  }
  await chain.release().perform();
}

/** The centre of an element in the window, moved down by `dy`. */
export async function centreOf(el: WebElement, dy = 0): Promise<{ x: number; y: number }> {
  const r = await el.getRect();
  return { x: Math.round(r.x + r.width / 2), y: Math.round(r.y + r.height / 2 + dy) };
}

/**
 * Drags from one element to another with Control held, through X's own input (WebDriver's pointer
 * never carries a held key). `windowId` is the X window that shows the page.
 */
export async function controlDrag(d: WebDriver, windowId: string, from: WebElement, to: WebElement): Promise<void> {
  const offset = await viewportInWindow(d, windowId);
  const start = await centreOf(from);
  const end = await centreOf(to);
  const at = (x: number, y: number) => ['mousemove', '--window', windowId, String(Math.round(x + offset.x)), String(Math.round(y + offset.y)), 'sleep', '0.05'];
  const steps = Array.from({ length: 8 }, (_, i) => at(start.x + ((end.x - start.x) * (i + 1)) / 8, start.y + ((end.y - start.y) * (i + 1)) / 8));
  keys('keydown', 'ctrl', ...at(start.x, start.y), 'mousedown', '1', ...steps.flat(), 'mouseup', '1', 'keyup', 'ctrl');
}

/** Where the page's viewport starts in its X window: the pointer is put there and the page asked where it landed. */
async function viewportInWindow(d: WebDriver, windowId: string): Promise<{ x: number; y: number }> {
  await d.executeScript(`window.__pointerSeen = null; addEventListener('pointermove', (e) => { window.__pointerSeen = { x: e.clientX, y: e.clientY }; }, { once: true });`);
  const probe = { x: 40, y: 40 };
  for (let tries = 0; tries < 50; tries++) {
    keys('mousemove', '--window', windowId, String(probe.x + (tries % 2)), String(probe.y));
    const seen = (await d.executeScript('return window.__pointerSeen;')) as { x: number; y: number } | null;
    if (seen) return { x: probe.x + (tries % 2) - seen.x, y: probe.y - seen.y };
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('the page never saw the X pointer');
}
