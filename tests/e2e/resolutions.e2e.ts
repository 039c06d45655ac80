// A resolution typed in plain words, its first milestone ticked off in the Inbox, progress added
// and taken back; one three months behind brought back on track; the cards moved by keyboard; and
// the finished one celebrated, put on the shelf and shared.
import { Key, type WebDriver } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, controls, frameDrawn, gone, retype } from './find';
import { freshPlainHome, inPage, text, useProgram } from './harness';
import { mainWindowId, picture } from './x11';
import { PATIENCE } from './patience';

const programs = useProgram();
const STORE = 'window.__quorvaneAutomation.store.getState()';

/** The percentage a resolution's card shows on its bar. */
const percentOf = async (d: WebDriver, title: string): Promise<number> => Number(await (await control(d, 'progressbar', title)).getAttribute('aria-valuenow'));

async function waitPercent(d: WebDriver, title: string, ok: (n: number) => boolean, what: string): Promise<number> {
  let n = -1;
  await d.wait(async () => ok((n = await percentOf(d, title))), 10_000, what);
  return n;
}

/** A local date as the page writes it, `days` from today. */
function dayFromToday(days: number): string {
  const d = new Date();
  d.setDate(d.getDate() + days);
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
}

/** The titles of the cards, in the order the page shows them. */
async function cardOrder(d: WebDriver): Promise<string[]> {
  const grid = await control(d, 'list', 'Resolutions');
  return Promise.all((await controls(d, 'article', '*', grid)).map(async (card) => (await card.getAttribute('aria-label')) ?? ''));
}

/** With E2E_SHOTS set, the window in the dark and the light theme. */
async function pictures(d: WebDriver, name: string): Promise<void> {
  const id = process.env.E2E_SHOTS ? mainWindowId() : undefined;
  if (!id) return;
  for (const theme of ['dark', 'light']) {
    await inPage(d, `window.__quorvaneAutomation.uiStore.getState().setTheme(${JSON.stringify(theme)}); return null;`);
    await d.sleep(800);
    picture(id, `${name}-${theme}`);
  }
}

const showsText = (d: WebDriver, words: string): Promise<boolean> => inPage<boolean>(d, `return document.body.innerText.includes(${JSON.stringify(words)});`);

describe('resolutions in the real program', () => {
  it('fills a resolution from typed words, ticks its milestone in the Inbox, adds progress with undo, and brings a late one back on track', async () => {
    const program = await programs.start(freshPlainHome());
    const d = program.driver;
    await frameDrawn(d);

    // Typed words fill the fields and the note says so.
    await (await control(d, 'button', 'Resolutions')).click();
    await (await control(d, 'button', 'New resolution')).click();
    const editor = await control(d, 'dialog', 'New resolution');
    await (await control(d, 'textbox', 'Title', editor)).sendKeys('Read 24 books this year');
    await text(d, 'Filled in from what you typed. Change anything below.');
    expect(await (await control(d, 'textbox', 'Target', editor)).getAttribute('value')).toBe('24');
    expect(await (await control(d, 'textbox', 'Unit', editor)).getAttribute('value')).toBe('books');
    await pictures(d, 'resolution-editor');
    await (await control(d, 'button', 'Create', editor)).click();
    await gone(d, 'dialog', 'New resolution');
    const title = 'Read 24 books this year';
    expect(await waitPercent(d, title, (n) => n === 0, 'the new card')).toBe(0);

    // This period's milestone is a task in the Inbox; ticking it there moves the card ahead.
    const milestone = await inPage<string>(
      d,
      `const s = ${STORE}; const g = [...s.goals.values()].find((g) => g.title === ${JSON.stringify(title)});
       return [...s.tasks.values()].find((t) => t.goalId === g.id && t.status === 'open' && !t.deleted)?.title ?? '';`,
    );
    expect(milestone).not.toBe('');
    await (await control(d, 'button', 'Inbox')).click();
    await (await control(d, 'checkbox', `Complete “${milestone}”`)).click();
    await (await control(d, 'button', 'Resolutions')).click();
    const ticked = await waitPercent(d, title, (n) => n > 0, 'the card to move ahead');

    // Progress added by hand shows at once and Undo takes it back.
    const card = await control(d, 'article', title);
    await (await control(d, 'button', 'Add progress', card)).click();
    const adding = await control(d, 'dialog', 'Add progress');
    const amount = await control(d, 'textbox', 'Amount', adding);
    await retype(amount, '3');
    await (await control(d, 'button', 'Add', adding)).click();
    await text(d, `Added 3 books to ${title}`);
    await waitPercent(d, title, (n) => n > ticked, 'the added progress');
    await (await control(d, 'button', 'Undo')).click();
    await waitPercent(d, title, (n) => n === ticked, 'the progress taken back');

    // A resolution started three months ago with nothing done is behind; spreading the rest
    // raises the amount per week and this week's milestone follows.
    const late = await inPage<string>(
      d,
      `const s = ${STORE};
       const g = s.addGoal({ title: 'Run 52 km', unit: 'km', target: 52, perWeek: 1, weekday: 0, startDate: ${JSON.stringify(dayFromToday(-91))}, endDate: ${JSON.stringify(dayFromToday(273))}, icon: '🏃', color: '#ef4444' });
       s.ensureGoalTasks();
       return g.id;`,
    );
    await text(d, 'Behind by 13 km');
    await (await control(d, 'button', 'Get back on track', await control(d, 'article', 'Run 52 km'))).click();
    const dialog = await control(d, 'dialog', 'Back on track');
    await text(d, 'Run 52 km is 13 weeks behind.');
    await (await control(d, 'button', 'Catch up by*', dialog)).click();
    await gone(d, 'dialog', 'Back on track');
    const after = await inPage<{ perWeek: number; open: number[] }>(
      d,
      `const s = ${STORE}; const g = s.goals.get(${JSON.stringify(late)});
       return { perWeek: g.perWeek, open: [...s.tasks.values()].filter((t) => t.goalId === g.id && t.status === 'open' && !t.deleted).map((t) => t.goalAmount) };`,
    );
    expect(after.perWeek).toBeGreaterThan(1);
    expect(after.open).toContain(after.perWeek);
    await pictures(d, 'resolutions-page');

    // Alt with an arrow moves the focused card among the others, and the focus stays on it.
    expect(await cardOrder(d)).toEqual([title, 'Run 52 km']);
    const runCard = await control(d, 'button', '🏃Run 52 km*', await control(d, 'article', 'Run 52 km'));
    await runCard.sendKeys(Key.chord(Key.ALT, Key.ARROW_LEFT));
    await d.wait(async () => (await cardOrder(d))[0] === 'Run 52 km', PATIENCE, 'the card moved first');
    await d.switchTo().activeElement().sendKeys(Key.chord(Key.ALT, Key.ARROW_RIGHT));
    await d.wait(async () => (await cardOrder(d))[0] === title, PATIENCE, 'the card moved back');
    await d.switchTo().activeElement().sendKeys(Key.chord(Key.ALT, Key.ARROW_RIGHT));
    expect(await cardOrder(d)).toEqual([title, 'Run 52 km']);

    // Progress that reaches the target finishes the resolution: the celebration covers the toast,
    // which comes back once it closes.
    await (await control(d, 'button', 'Add progress', await control(d, 'article', title))).click();
    const finishing = await control(d, 'textbox', 'Amount', await control(d, 'dialog', 'Add progress'));
    await retype(finishing, '24', Key.ENTER);
    const added = `Added 24 books to ${title}`;
    const celebration = await control(d, 'dialog', title);
    await d.wait(async () => !(await showsText(d, added)), PATIENCE, 'the toast to give way to the celebration');
    await (await control(d, 'button', 'Done', celebration)).click();
    await text(d, added);

    // The finished resolution sits on the shelf, whose share button opens its picture.
    const shelf = await control(d, 'region', 'Finished in*');
    await (await control(d, 'button', `Share ${title}`, shelf)).click();
    const sharing = await control(d, 'dialog', 'Share your resolution');
    await control(d, 'button', 'Save picture', sharing);
    await control(d, 'img', `My ${new Date().getFullYear()} resolution, ${title}*`, sharing);
    await pictures(d, 'resolution-share');
    await (await control(d, 'button', 'Close', sharing)).click();
    await gone(d, 'dialog', 'Share your resolution');
    await pictures(d, 'resolutions-shelf');
  }, 240_000);

  it('keeps the milestone tasks when an existing resolution is saved unchanged, and takes a finished one back with "Not done yet"', async () => {
    const program = await programs.start(freshPlainHome());
    const d = program.driver;
    await frameDrawn(d);

    // A weekly resolution made a few days ago, whose upkeep has made its milestones.
    const goalId = await inPage<string>(
      d,
      `const s = ${STORE};
       const g = s.addGoal({ title: 'Read 40 books', unit: 'books', target: 40, perWeek: 1, weekday: 0, startDate: ${JSON.stringify(dayFromToday(-10))}, endDate: ${JSON.stringify(dayFromToday(300))}, icon: '📚' });
       s.ensureGoalTasks();
       return g.id;`,
    );
    const openMilestones = (): Promise<string[]> =>
      inPage<string[]>(
        d,
        `const s = ${STORE};
         return [...s.tasks.values()].filter((t) => t.goalId === ${JSON.stringify(goalId)} && t.status === 'open' && !t.deleted).map((t) => t.id).sort();`,
      );
    const before = await openMilestones();
    expect(before.length).toBeGreaterThan(0);

    // Opened in its editor and saved as it is, it keeps every milestone task.
    await (await control(d, 'button', 'Resolutions')).click();
    const card = await control(d, 'article', 'Read 40 books');
    await (await control(d, 'button', '📚Read 40 books*', card)).click();
    const editor = await control(d, 'dialog', 'Edit resolution');
    await (await control(d, 'button', 'Save', editor)).click();
    await gone(d, 'dialog', 'Edit resolution');
    expect(await openMilestones()).toEqual(before);
    await control(d, 'button', "Complete this week's milestone", await control(d, 'article', 'Read 40 books'));
    expect(await showsText(d, "This week's milestone is done")).toBe(false);

    // Something to get done, ticked off from its card, goes to the shelf; opened from there, its
    // editor takes it back with "Not done yet" and the card returns.
    await inPage(d, `${STORE}.addGoal({ title: 'Move house', kind: 'done', startDate: ${JSON.stringify(dayFromToday(-10))}, endDate: ${JSON.stringify(dayFromToday(300))} }); return null;`);
    await (await control(d, 'button', 'Tick it off', await control(d, 'article', 'Move house'))).click();
    const celebration = await control(d, 'dialog', 'Move house');
    await (await control(d, 'button', 'Done', celebration)).click();
    await gone(d, 'dialog', 'Move house');
    const shelf = await control(d, 'region', 'Finished in*');
    await (await control(d, 'button', 'Move house*', shelf)).click();
    const finished = await control(d, 'dialog', 'Edit resolution');
    await (await control(d, 'button', 'Not done yet', finished)).click();
    await (await control(d, 'button', 'Cancel', finished)).click();
    await gone(d, 'dialog', 'Edit resolution');
    await control(d, 'button', 'Tick it off', await control(d, 'article', 'Move house'));
  }, 240_000);
});
