// Every choice of the settings dialog kept over a restart and over the reload a new language
// makes, on the desktop as people have it: a keyring on the session bus, so what the program
// stores is sealed and opens only once the start has the key.
import type { WebDriver, WebElement } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, controls, frameDrawn } from './find';
import { button, exitProgram, freshDesktopHome, inPage, openSettingsPage, savedBeforeLeaving, startedDrawn, useProgram } from './harness';
import { PATIENCE } from './patience';

const programs = useProgram();

/** The pages whose choices are this computer's or the account's, and need nothing but the program. */
const PAGES = ['General', 'Notifications', 'Calendar', 'Appearance', 'Review', 'Data'];

/** Switches that ask for something first (a passcode, an account): their own tests walk them. */
const ASKS_FIRST = new Set<string>([]);

interface Choice {
  readonly page: string;
  readonly name: string;
  readonly value: string;
}

const started = (env: Record<string, string>) => startedDrawn(programs, env);

/** The settings dialog open on `page`. */
async function openPage(d: WebDriver, page: string): Promise<WebElement> {
  await openSettingsPage(d, page);
  return control(d, 'dialog', '*');
}

// The open page's switches and drop-downs, in the page's order, with the name a person hears.
const CHOICES = `const dialog = arguments[0];
  const name = (el) => (el.getAttribute('aria-label') || (el.labels && el.labels[0] && el.labels[0].textContent) || '').replace(/\\s+/g, ' ').trim();
  return [...dialog.querySelectorAll('[role=switch], select')].filter((el) => el.getClientRects().length > 0 && !el.disabled)`;

/** The switches and drop-downs the open page shows, each with its name and present value. */
async function shownChoices(d: WebDriver, page: string): Promise<Choice[]> {
  const found = await d.executeScript<{ name: string; value: string }[]>(
    `${CHOICES}.map((el) => ({ name: name(el), value: el.tagName === 'SELECT' ? el.value : String(el.checked) }));`,
    await control(d, 'dialog', '*'),
  );
  return found.map((c) => ({ page, ...c }));
}

/** The open page's control of that name (the first, when two share it). */
async function choiceNamed(d: WebDriver, name: string): Promise<WebElement | undefined> {
  const [found] = await d.executeScript<WebElement[]>(`${CHOICES}.filter((el) => name(el) === arguments[1]);`, await control(d, 'dialog', '*'), name);
  return found;
}

/** Flips every switch of the page and moves every drop-down but the language to another choice. */
async function changeAll(d: WebDriver, page: string): Promise<void> {
  for (const choice of await shownChoices(d, page)) {
    if (ASKS_FIRST.has(choice.name) || choice.name === 'Language') continue;
    const el = await choiceNamed(d, choice.name);
    if (!el) continue;
    if (choice.value === 'true' || choice.value === 'false') {
      await d.executeScript('arguments[0].scrollIntoView({ block: "center" });', el);
      await el.click().catch((e: unknown) => {
        throw new Error(`${page}: ${choice.name}: ${String(e)}`);
      });
      await d.wait(async () => String(await (await choiceNamed(d, choice.name))?.isSelected()) !== choice.value, PATIENCE, `${page}: ${choice.name}`);
      continue;
    }
    // A drop-down's list is the desktop's own pop-up: pick in it as its answer would.
    await d.executeScript(
      `const select = arguments[0];
       const other = [...select.options].reverse().find((o) => !o.disabled && o.value !== select.value);
       if (!other) return;
       Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(select, other.value);
       select.dispatchEvent(new Event('change', { bubbles: true }));`,
      el,
    );
  }
}

/**
 * Every page's choices. With `expected`, each page is read once it shows as many as expected:
 * parts of a page are loaded when it first opens and come a moment after its heading.
 */
async function allChoices(d: WebDriver, expected?: readonly Choice[]): Promise<Choice[]> {
  const out: Choice[] = [];
  for (const page of PAGES) {
    await openPage(d, page);
    const count = expected?.filter((c) => c.page === page).length ?? 0;
    let shown: Choice[] = [];
    await d.wait(async () => (shown = await shownChoices(d, page)).length >= count, PATIENCE).catch(() => undefined);
    out.push(...shown);
  }
  return out;
}

describe('the settings over a restart with a keychain', () => {
  it('keeps every choice of the dialog, and the tray and quick-add switches through a change of language', async () => {
    const env = freshDesktopHome();
    let program = await started(env);
    let d = program.driver;
    expect(await inPage<string>(d, 'return window.__quorvaneAutomation.atRestMode();')).toBe('on');
    // A second reading, once what the pages load late has come.
    const first = await allChoices(d, await allChoices(d));
    for (const page of PAGES) {
      await openPage(d, page);
      await changeAll(d, page);
    }
    // Read again until every page shows all it showed after the changes (its late parts loaded).
    const chosen = await allChoices(d, await allChoices(d));
    // Something changed on every page that has a choice, so a choice lost falls back visibly.
    expect(chosen.filter((c, i) => c.value !== first[i]?.value).length).toBeGreaterThan(PAGES.length);
    await savedBeforeLeaving(d);

    await exitProgram(program);
    program = await started(env);
    d = program.driver;
    expect(await allChoices(d, chosen)).toEqual(chosen);

    // A new language reloads the window: the choices are read again after the storage opens.
    await openPage(d, 'General');
    const language = await control(d, 'combobox', 'Language');
    await d.executeScript(
      `Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(arguments[0], 'de');
       arguments[0].dispatchEvent(new Event('change', { bubbles: true }));`,
      language,
    );
    await frameDrawn(d, 'Bereiche');
    if ((await controls(d, 'navigation', 'Bereiche der Einstellungen')).length === 0) await (await button(d, 'Einstellungen')).click();
    await (await control(d, 'button', 'Allgemein', await control(d, 'navigation', 'Bereiche der Einstellungen'))).click();
    await control(d, 'heading', 'Allgemein');
    const general = chosen.filter((c) => c.page === 'General').length;
    let german: Choice[] = [];
    await d.wait(async () => (german = await shownChoices(d, 'General')).length >= general, PATIENCE).catch(() => undefined);
    const switches = german.filter((c) => c.value === 'true' || c.value === 'false').map((c) => c.value);
    expect(switches).toEqual(chosen.filter((c) => c.page === 'General' && (c.value === 'true' || c.value === 'false')).map((c) => c.value));
  }, 300_000);
});
