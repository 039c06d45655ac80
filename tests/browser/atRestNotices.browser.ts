import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useBrowser } from './browserKit';

// The full-window screens the bootstrap shows before (or instead of) the application, in a real
// engine, light and dark: what a user reads and reaches with the keyboard.

const kit = useBrowser();

async function open(dark: boolean): Promise<Page> {
  const page = await kit.browser.newPage();
  await page.setViewportSize({ width: 900, height: 600 });
  await page.emulateMedia({ colorScheme: dark ? 'dark' : 'light' });
  page.setDefaultTimeout(10_000);
  await page.goto(`${kit.origin}/fixture/notices.html`);
  await page.waitForFunction(() => 'atRestScreens' in window);
  return page;
}

const SCREENS = [
  ['locked', 'window.atRestScreens.locked()', "Quorvane can't open your data yet", ['Try again']],
  ['missing key', 'window.atRestScreens.missing(false)', "Quorvane can't find the key to your tasks", ['Try again', 'Start fresh']],
  ['missing key with an account', 'window.atRestScreens.missing(true)', 'Sign in to open your tasks', ['Sign in', 'Try again', 'Start fresh']],
  ['upgrading', 'window.atRestScreens.upgrading()', 'Updating Quorvane…', []],
  ['wrong key', 'window.atRestScreens.wrongKey()', "Your tasks don't open with the key in the keychain", ['Try again', 'Continue without them']],
  ['keep failed', 'window.atRestScreens.keepFailed()', 'Nothing was changed', ['Try again']],
] as const;

describe('at-rest screens', () => {
  for (const dark of [false, true]) {
    it.each(SCREENS)(`%s (${dark ? 'dark' : 'light'}) names its heading and buttons, in keyboard order`, async (name, show, heading, buttons) => {
      const page = await open(dark);
      await page.evaluate(show);
      await expect(page.getByRole('heading', { name: heading }).isVisible()).resolves.toBe(true);
      for (const label of buttons) await expect(page.getByRole('button', { name: label }).isVisible()).resolves.toBe(true);
      const reached: string[] = [];
      for (let i = 0; i < buttons.length; i++) {
        await page.keyboard.press('Tab');
        reached.push(await page.evaluate(() => document.activeElement?.textContent ?? ''));
      }
      expect(reached).toEqual(buttons);
      const bg = await page.evaluate(() => getComputedStyle(document.querySelector('[data-at-rest-notice]')!).backgroundColor);
      expect(bg).toBe(dark ? 'rgb(17, 17, 19)' : 'rgb(247, 247, 248)');
      if (process.env.QUORVANE_SCREENSHOTS) await page.screenshot({ path: `${process.env.QUORVANE_SCREENSHOTS}/at-rest-${name.replace(/ /g, '-')}-${dark ? 'dark' : 'light'}.png` });
      await page.close();
    });
  }

  it('a choice disables every button and is carried out once', async () => {
    const page = await open(false);
    await page.evaluate('window.atRestScreens.missing(true)');
    await page.getByRole('button', { name: 'Start fresh' }).click();
    expect(await page.evaluate(() => [...document.querySelectorAll('button')].every((b) => b.disabled))).toBe(true);
    expect(await page.evaluate('window.atRestScreens.choices')).toEqual(['start-fresh']);
    await page.close();
  });
});
