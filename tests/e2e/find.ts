// Finding controls as a person does: by role and accessible name (its label, else its text), and
// screenshots for looking at a screen afterwards (set E2E_SHOTS to a folder).
import { mkdirSync } from 'node:fs';
import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import type { WebDriver, WebElement } from 'selenium-webdriver';

const FIND = `
  const [role, name] = arguments;
  const implicit = { button: 'button', textbox: 'input', heading: 'h1,h2,h3', listitem: 'li', list: 'ul', region: 'section' };
  const candidates = [...document.querySelectorAll('[role="' + role + '"]' + (implicit[role] ? ',' + implicit[role] : ''))]
    .filter((el) => !el.getAttribute('role') || el.getAttribute('role') === role);
  const label = (el) => (el.getAttribute('aria-label') || el.textContent || '').trim();
  return candidates.filter((el) => label(el) === name && el.getClientRects().length > 0);`;

/** The shown controls of a role with that name. */
export async function controls(d: WebDriver, role: string, name: string): Promise<WebElement[]> {
  return (await d.executeScript(FIND, role, name)) as WebElement[];
}

/** Waits for a shown control of a role with that name. */
export async function control(d: WebDriver, role: string, name: string): Promise<WebElement> {
  let found: WebElement[] = [];
  await d.wait(async () => (found = await controls(d, role, name)).length > 0, 20_000, `${role} "${name}"`);
  return found[0]!;
}

/** Waits until no such control shows. */
export async function gone(d: WebDriver, role: string, name: string): Promise<void> {
  await d.wait(async () => (await controls(d, role, name)).length === 0, 10_000, `${role} "${name}" to go`);
}

export async function shot(d: WebDriver, name: string): Promise<void> {
  const dir = process.env.E2E_SHOTS;
  if (!dir) return;
  mkdirSync(dir, { recursive: true });
  await writeFile(join(dir, `${name}.png`), await d.takeScreenshot(), 'base64');
}
