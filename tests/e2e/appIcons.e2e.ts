// The app icon chosen in the appearance settings on the real window, kept over a restart, and the
// done picture of a finished day saved as a file.
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { WebDriver, WebElement } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, controls, frameDrawn, shots, text } from './find';
import { exitProgram, freshHome, inPage, probeUntil, useProgram, type Program } from './harness';
import { mainWindowId } from './x11';
import { PATIENCE } from './patience';

const programs = useProgram();

/** The main window's icon as X keeps it: the size of its first picture and its colour at a point given as shares of its sides. */
function windowIcon(sx: number, sy: number): { size: [number, number]; rgb: [number, number, number] } | null {
  const id = mainWindowId();
  if (!id) return null;
  // Every value as a plain number, not the picture xprop draws by default.
  const out = spawnSync('xprop', ['-id', id, '-f', '_NET_WM_ICON', '32c', ' = $0+', '_NET_WM_ICON'], { encoding: 'utf8', maxBuffer: 64 << 20 }).stdout;
  const values = (out.split('=')[1] ?? '').split(',').map((n) => Number(n.trim()));
  const [w = 0, h = 0] = values;
  if (w === 0 || values.length < 2 + w * h) return null;
  const argb = values[2 + Math.floor(sy * h) * w + Math.floor(sx * w)]!;
  return { size: [w, h], rgb: [(argb >>> 16) & 255, (argb >>> 8) & 255, argb & 255] };
}

/** Waits until the window carries the page's icon (128 pixels first) whose background above the mark is mostly `channel`. */
function iconTurns(channel: 'green' | 'blue'): Promise<true> {
  return probeUntil(`a ${channel} window icon`, PATIENCE, () => {
    const icon = windowIcon(0.5, 0.2);
    if (!icon || icon.size[0] !== 128) return null;
    const [r, g, b] = icon.rgb;
    return (channel === 'green' ? g > r + 40 && g > b + 40 : b > r + 40 && b > g + 20) ? true : null;
  });
}

async function started(env: Record<string, string>, calm = false): Promise<Program> {
  const p = await programs.start(env);
  await p.driver.manage().window().setRect({ width: 1280, height: 800 });
  await frameDrawn(p.driver);
  // December's snow and its note would lie over the settings' controls.
  if (calm) await inPage(p.driver, `window.__quorvaneAutomation.uiStore.getState().setSeasonal(false); return null;`);
  return p;
}

async function openAppearance(d: WebDriver): Promise<WebElement> {
  await inPage(d, `window.__quorvaneAutomation.uiStore.getState().setSettingsOpen(true, 'theme'); return null;`);
  return control(d, 'radiogroup', 'App icon');
}

describe('app icons in the real program', () => {
  it('puts the chosen icon on the window, keeps it over a restart, and shows locked icons with their hint', { timeout: 150_000 }, async () => {
    const env = freshHome();
    const first = await started(env, true);
    // A fresh device: the default icon.
    await iconTurns('blue');
    const icons = await openAppearance(first.driver);
    // An icon not yet earned: its lock and what earns it.
    const locked = await control(first.driver, 'radio', 'Sapphire · One year with Quorvane', icons);
    await locked.click();
    await text(first.driver, 'Sapphire is earned: One year with Quorvane.');
    expect(await (await control(first.driver, 'radio', 'Cobalt', icons)).getAttribute('aria-checked')).toBe('true');
    await shots(first.driver, 'app-icons');
    // The accent colours have a "Forest" too: the one in the app icons is meant.
    await (await control(first.driver, 'radio', 'Forest', icons)).click();
    await text(first.driver, 'App icon changed to Forest.');
    expect(await (await control(first.driver, 'radio', 'Forest', icons)).getAttribute('aria-checked')).toBe('true');
    await iconTurns('green');
    await exitProgram(first);
    await first.stop();

    const second = await started(env, true);
    await iconTurns('green');
    expect(await inPage<string>(second.driver, `return document.querySelector('link[rel="icon"]').getAttribute('href');`)).toBe('/app-icons/forest-64.png');
  });

  it('shows the done picture once every task due today is done, and saves it as a picture', { timeout: 150_000 }, async () => {
    const env = freshHome();
    const saved = join(env.HOME!, 'done.jpg');
    const p = await started({ ...env, QUORVANE_TEST_DIALOG: JSON.stringify({ save: [saved] }) });
    const d = p.driver;
    await inPage(
      d,
      `const s = window.__quorvaneAutomation.store.getState();
       const today = new Date(); const day = today.getFullYear() + '-' + String(today.getMonth() + 1).padStart(2, '0') + '-' + String(today.getDate()).padStart(2, '0');
       s.addTask({ title: 'Water the plants', due: { date: day, time: null } });
       s.addTask({ title: 'Call the bank', due: { date: day, time: null } });
       window.__quorvaneAutomation.uiStore.getState().setView({ kind: 'smart', id: 'today' });
       return null;`,
    );
    // Cards still arriving above the list can move a row under the pointer: a tick that missed is
    // made again, as a person would.
    for (const title of ['Water the plants', 'Call the bank']) {
      await control(d, 'checkbox', `Complete “${title}”`);
      await probeUntil(`“${title}” ticked`, 30_000, async () => {
        const [box] = await controls(d, 'checkbox', `Complete “${title}”`);
        if (!box) return true;
        await box.click().catch(() => undefined);
        await d.sleep(1_000);
        return (await controls(d, 'checkbox', `Complete “${title}”`)).length === 0 || null;
      });
    }
    await control(d, 'region', 'All done for today');
    await text(d, '2 tasks ticked off');
    await shots(d, 'done-picture');
    await (await control(d, 'button', 'Share', await control(d, 'region', 'All done for today'))).click();
    const dialog = await control(d, 'dialog', 'Today, done');
    await control(d, 'img', 'All done for today · 2 tasks ticked off', dialog);
    await (await control(d, 'button', 'Save picture', dialog)).click();
    await text(d, 'Picture saved');
    const bytes = await probeUntil('the saved picture', 10_000, () => (existsSync(saved) ? readFileSync(saved) : null));
    // A JPEG file: its start-of-image mark.
    expect([...bytes.subarray(0, 3)]).toEqual([0xff, 0xd8, 0xff]);
    expect(bytes.length).toBeGreaterThan(20_000);
  });
});
