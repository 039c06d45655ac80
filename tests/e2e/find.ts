// Finding controls as a person does: by role and accessible name (its label, else its text), or by
// the words it shows; and screenshots for looking at a screen afterwards (set E2E_SHOTS to a folder).
import { mkdirSync } from 'node:fs';
import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { By, Key, type WebDriver, type WebElement } from 'selenium-webdriver';
import { PATIENCE } from './patience';

/**
 * A page script's test of whether a person is shown an element: laid out, not hidden, and not hidden
 * from assistive technology (as what a page draws ahead of time, out of sight, is).
 */
export const SHOWN_ELEMENT = `const shown = (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility === 'visible' && !el.closest('[aria-hidden="true"]');`;

// The one role table: the elements that carry a role without saying so. An element with a role
// attribute has that role only. Shared by the scripts below: a role's shown elements and their names.
const ROLES = `
  ${SHOWN_ELEMENT}
  const implicit = {
    button: 'button,input[type=button],input[type=submit]',
    textbox: 'input:not([type]),input[type=text],input[type=search],input[type=email],input[type=tel],input[type=url],input[type=password],textarea',
    spinbutton: 'input[type=number]',
    checkbox: 'input[type=checkbox]',
    radio: 'input[type=radio]',
    combobox: 'select',
    heading: 'h1,h2,h3,h4,h5,h6',
    link: 'a[href]',
    list: 'ul,ol',
    listitem: 'li',
    region: 'section',
    navigation: 'nav',
    dialog: 'dialog',
    article: 'article',
  };
  const shownOfRole = (role, scope) => [...(scope || document).querySelectorAll('[role="' + role + '"]' + (implicit[role] ? ',' + implicit[role] : ''))]
    .filter((el) => (!el.getAttribute('role') || el.getAttribute('role') === role) && shown(el));
  const label = (el) => (el.getAttribute('aria-label') || (el.labels && el.labels[0] && el.labels[0].textContent) || el.textContent || '').replace(/\\s+/g, ' ').trim();`;

const FIND = `${ROLES}
  const [role, name, scope] = arguments;
  const fits = (text) => (name.endsWith('*') ? text.startsWith(name.slice(0, -1)) : text === name);
  return shownOfRole(role, scope).filter((el) => fits(label(el)));`;

/**
 * The shown controls of a role with that name, inside `scope` when given. A name ending in "*"
 * matches the beginning of a control's name.
 */
export async function controls(d: WebDriver, role: string, name: string, scope?: WebElement): Promise<WebElement[]> {
  return (await d.executeScript(FIND, role, name, scope ?? null)) as WebElement[];
}

// What the page shows when a wait fails: the shown controls of the role waited for, the headings,
// the focused element and open dialogs and menus, so that a failure on a machine nobody watched can
// be read from its output alone.
const SHOWN = `${ROLES}
  const [role] = arguments;
  const names = (els) => els.map((el) => label(el).slice(0, 60)).slice(0, 40);
  const focused = document.activeElement;
  return JSON.stringify({
    [role]: names(shownOfRole(role)),
    headings: names(shownOfRole('heading')),
    focused: focused ? focused.tagName + ' ' + (focused.getAttribute('role') || '') + ' "' + (focused.getAttribute('aria-label') || '').slice(0, 60) + '"' : null,
    open: names(['dialog', 'menu', 'alertdialog'].flatMap((r) => shownOfRole(r))),
  });`;

/** Waits for `done` (`what` names it); a failure says what the page showed of `role` at that moment. */
async function waitShowing(d: WebDriver, role: string, done: () => Promise<boolean>, timeout: number, what: string): Promise<void> {
  try {
    await d.wait(done, timeout, what);
  } catch (e) {
    if (e instanceof Error) e.message += `\nThe page showed: ${await d.executeScript<string>(SHOWN, role).catch((why: unknown) => `(the page could not be read: ${String(why)})`)}`;
    throw e;
  }
}

/** Waits for a shown control of a role with that name. */
export async function control(d: WebDriver, role: string, name: string, scope?: WebElement, timeout = PATIENCE): Promise<WebElement> {
  let found: WebElement[] = [];
  await waitShowing(d, role, async () => (found = await controls(d, role, name, scope)).length > 0, timeout, `${role} "${name}"`);
  return found[0]!;
}

/**
 * Replaces what a field holds as a person does: everything selected, then typed over (or deleted
 * when nothing is given). WebDriver's own clear() empties the field without the events a page
 * hears from typing, so a page that draws the field again before the next key puts the old text back.
 */
export async function retype(field: WebElement, ...keys: string[]): Promise<void> {
  const d = field.getDriver();
  await d.executeScript('arguments[0].focus();', field);
  await d
    .actions()
    .keyDown(Key.CONTROL)
    .sendKeys('a')
    .keyUp(Key.CONTROL)
    .sendKeys(...(keys.length > 0 ? keys : [Key.BACK_SPACE]))
    .perform();
}

/** Waits until no such control shows. */
export async function gone(d: WebDriver, role: string, name: string): Promise<void> {
  await waitShowing(d, role, async () => (await controls(d, role, name)).length === 0, PATIENCE, `${role} "${name}" to go`);
}

/**
 * Waits for the application's frame: its rail of sections shown (named so in the language in force).
 * A program's first start makes its keys and local copy first, which on a loaded or two-core
 * machine takes longer than a control's usual wait.
 */
export const frameDrawn = (d: WebDriver, rail = 'Sections'): Promise<WebElement> => control(d, 'navigation', rail, undefined, PATIENCE);

const quoted = (text: string) => (text.includes("'") ? `"${text}"` : `'${text}'`);

/** The innermost element showing `words`, once there; a page that is reloading meanwhile is waited for. */
export const text = (d: WebDriver, words: string): Promise<WebElement> =>
  d.wait(
    async () => {
      try {
        const found = await d.findElements(By.xpath(`//*[contains(normalize-space(.), ${quoted(words)}) and not(*[contains(normalize-space(.), ${quoted(words)})])]`));
        return found[0] ?? null;
      } catch {
        return null; // the page went away under the search: its next one is looked at
      }
    },
    PATIENCE,
    `text "${words}"`,
  ) as Promise<WebElement>;

const nextFrames = 'await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));';

// WebKit hands a screenshot over with the page's next drawing after it is asked for, and a page at
// rest draws nothing more: the picture would never come. A corner pixel nobody can see changes on
// every frame until the picture is there (at most 10 s).
const NUDGE_START = `
  const mark = document.body.appendChild(document.createElement('div'));
  mark.style.cssText = 'position:fixed;right:0;bottom:0;width:1px;height:1px;pointer-events:none';
  const end = performance.now() + 10000;
  const step = () => {
    if (!mark.isConnected) return;
    mark.style.background = mark.style.background ? '' : 'rgba(0,0,0,0.004)';
    if (performance.now() < end) requestAnimationFrame(step); else mark.remove();
  };
  window.__e2eShotMark = mark;
  requestAnimationFrame(step);`;
const NUDGE_STOP = 'window.__e2eShotMark?.remove();';

/** With E2E_SHOTS set, a picture of the page into that folder as `name`.png, once the last change is drawn. */
export async function shot(d: WebDriver, name: string): Promise<void> {
  const dir = process.env.E2E_SHOTS;
  if (!dir) return;
  mkdirSync(dir, { recursive: true });
  await d.executeAsyncScript(`const done = arguments[arguments.length - 1]; (async () => { ${NUDGE_START} ${nextFrames} })().then(done, done);`);
  try {
    await writeFile(join(dir, `${name}.png`), await d.takeScreenshot(), 'base64');
  } finally {
    await d.executeScript(NUDGE_STOP);
  }
}

/**
 * With E2E_SHOTS set, pictures of the page in the dark and then the light theme, as `name`-dark.png
 * and `name`-light.png; the theme chosen before is put back, so that a test reads the same page with
 * and without pictures.
 */
export async function shots(d: WebDriver, name: string): Promise<void> {
  if (!process.env.E2E_SHOTS) return;
  const ui = 'window.__quorvaneAutomation.uiStore.getState()';
  const chosen = (await d.executeScript(`return ${ui}.theme;`)) as string;
  for (const theme of ['dark', 'light']) {
    await d.executeScript(`${ui}.setTheme(${JSON.stringify(theme)});`);
    await shot(d, `${name}-${theme}`);
  }
  await d.executeScript(`${ui}.setTheme(${JSON.stringify(chosen)});`);
}
