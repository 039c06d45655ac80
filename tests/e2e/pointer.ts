import { Origin, type WebDriver, type WebElement } from 'selenium-webdriver';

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
