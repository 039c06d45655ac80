import { afterAll, describe, expect, it } from 'vitest';
import type { WebDriver } from 'selenium-webdriver';
import { control, frameDrawn } from './find';
import { freshHome, inPage, useProgram } from './harness';
import { cutOff, englishLeftIn, englishShown, packOf, shownTexts } from './screenTexts';
import { mainWindowId, picture } from './x11';
import { PATIENCE } from './patience';

const programs = useProgram();

const SETTINGS_PAGES = ['account', 'general', 'notifications', 'calendar', 'theme', 'encryption', 'lock', 'data', 'storage', 'integrations', 'review', 'achievements', 'news', 'help', 'updates'];

const ui = (call: string) => `window.__quorvaneAutomation.uiStore.getState().${call};`;

/** The screens a person meets, each put in place through the page's own state. */
const SCREENS: readonly { readonly name: string; readonly show: string }[] = [
  { name: 'today', show: ui(`setView({ kind: 'smart', id: 'today' })`) },
  { name: 'list-with-sections', show: ui(`setView({ kind: 'list', id: window.__screensList })`) },
  { name: 'task-panel', show: ui(`selectTask(window.__screensTask)`) },
  { name: 'schedule', show: `${ui('selectTask(null)')} ${ui(`setPage('schedule')`)}` },
  { name: 'habits', show: ui(`setPage('habits')`) },
  { name: 'focus', show: ui(`setPage('pomodoro')`) },
  { name: 'resolutions', show: ui(`setPage('goals')`) },
  ...SETTINGS_PAGES.map((page) => ({ name: `settings-${page}`, show: ui(`setSettingsOpen(true, ${JSON.stringify(page)})`) })),
];

/** What the person wrote: the screens may cut it short. */
const PEOPLES_WORDS = ['Projekt 2027', 'Planung', 'Umsetzung', 'Angebot prüfen', 'Termin vereinbaren'];

/** A list with two sections and a task in each, the first task's panel to be opened. */
const MAKE_LIST = `
  const s = window.__quorvaneAutomation.store.getState();
  const list = s.addList('Projekt 2027');
  const first = window.__quorvaneAutomation.store.getState().addSection(list.id, 'Planung');
  const second = window.__quorvaneAutomation.store.getState().addSection(list.id, 'Umsetzung');
  const task = window.__quorvaneAutomation.store.getState().addTask({ title: 'Angebot prüfen', listId: list.id, sectionId: first.id, due: { date: '2027-01-04', time: '09:30' } });
  window.__quorvaneAutomation.store.getState().addTask({ title: 'Termin vereinbaren', listId: list.id, sectionId: second.id });
  window.__screensList = list.id;
  window.__screensTask = task.id;`;

const settle = (d: WebDriver) => inPage(d, 'await new Promise((r) => setTimeout(r, 400)); await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));');

const LANGUAGES = [
  { lang: 'de_DE.UTF-8', tag: 'de' },
  { lang: 'ja_JP.UTF-8', tag: 'ja' },
  { lang: 'vi_VN.UTF-8', tag: 'vi' },
];

const problems: string[] = [];
afterAll(() => {
  if (problems.length) console.log(problems.join('\n'));
});

describe('every screen in German, Japanese and Vietnamese', () => {
  // Forty-four screens a language, each read twice over: more than a usual test's time.
  it.each(LANGUAGES)('$tag shows no English and cuts off no words, narrow and wide', { timeout: 400_000 }, async ({ lang, tag }) => {
    const pack = await packOf(tag);
    const left = englishLeftIn(tag, pack);
    const program = await programs.start({ ...freshHome(), LANG: lang });
    const d = program.driver;
    await d.wait(() => inPage<boolean>(d, 'return window.__quorvaneAutomation?.store.getState().hydrated === true;'), PATIENCE, 'the local copy');
    await frameDrawn(d, pack['appRail.sections'] as string);
    await inPage(d, MAKE_LIST);
    const found: string[] = [];
    const look = async (where: string) => {
      await settle(d);
      for (const text of englishShown(await shownTexts(d), left, pack)) found.push(`${tag} ${where}: English ${text}`);
      for (const text of await cutOff(d, PEOPLES_WORDS)) found.push(`${tag} ${where}: cut off "${text}"`);
      const window = mainWindowId();
      if (window) picture(window, `screens-${tag}-${where.replace(/ /g, '-')}`);
    };
    for (const size of [
      { width: 1280, height: 800 },
      { width: 720, height: 800 },
    ]) {
      await d.manage().window().setRect(size);
      for (const screen of SCREENS) {
        await inPage(d, screen.show);
        await look(`${size.width} ${screen.name}`);
        if (screen.name.startsWith('settings-')) await inPage(d, ui('setSettingsOpen(false)'));
      }
    }
    // The quick-add window's page, at that window's width, with a task typed into it.
    await d.get('quorvane-app://localhost/quickadd.html');
    await d.manage().window().setRect({ width: 720, height: 160 });
    await (await control(d, 'textbox', '*')).sendKeys('Zahnarzt morgen 9:30');
    await look('quick-add');
    problems.push(...found);
    expect(found).toEqual([]);
  });
});
