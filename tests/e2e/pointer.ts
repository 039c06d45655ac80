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
