import { By, Key, Origin, type WebDriver, type WebElement } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, gone, retype, shots } from './find';
import { freshDesktopHome, inPage, savedHas, useProgram, type Program } from './harness';
import { PATIENCE } from './patience';

let program: Program | undefined;
const programs = useProgram();

/** Sets a date, time or choice field the way its own picker would. */
async function choose(d: WebDriver, field: WebElement, value: string): Promise<void> {
  await d.executeScript(
    `const [el, value] = arguments;
     const proto = el instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLInputElement.prototype;
     Object.getOwnPropertyDescriptor(proto, 'value').set.call(el, value);
     el.dispatchEvent(new Event(el instanceof HTMLSelectElement ? 'change' : 'input', { bubbles: true }));`,
    field,
    value,
  );
}

interface Seen {
  open: { due: { date: string; time: string | null; tz?: string }; recurrence: { byWeekday?: number[] }; deadline: unknown; tags: string[]; subtasks: { title: string }[]; notes: string } | null;
  done: number;
  journal: string | null;
}

async function seen(d: WebDriver, title: string): Promise<Seen> {
  return inPage<Seen>(
    d,
    `const s = window.__quorvaneAutomation.store.getState();
     const mine = [...s.tasks.values()].filter((t) => t.title === ${JSON.stringify(title)} && !t.deleted);
     const note = [...s.dayNotes.values()].find((n) => !n.deleted);
     return { open: mine.find((t) => t.status === 'open') ?? null, done: mine.filter((t) => t.status === 'done').length, journal: note ? note.text : null };`,
  );
}

const ui = (call: string) => `window.__quorvaneAutomation.uiStore.getState().${call};`;

describe('the task detail and the journal in the real program', () => {
  it('edits every kind of field, repeats on chosen days, keeps a journal line findable by search, all kept after a restart', async () => {
    // The test reads the stored snapshot itself: no keychain on the bus, so it stays plain.
    const env = freshDesktopHome();
    program = await programs.start(env);
    let d = program.driver;
    await d.manage().window().setRect({ width: 1280, height: 800 });
    const title = 'Water the garden';
    await (await control(d, 'textbox', 'Add a task to Today')).sendKeys(title, Key.ENTER);
    await (await control(d, 'listitem', title)).click();
    await control(d, 'region', 'Task details');

    // Next Monday at 09:00 in Tokyo.
    await (await control(d, 'button', 'Date: *')).click();
    await (await control(d, 'button', 'Next Monday')).click();
    await (await control(d, 'button', 'Date: *')).click();
    await (await control(d, 'textbox', 'Time')).sendKeys('9:00', Key.ENTER);
    await (await control(d, 'checkbox', 'Pin to a time zone')).click();
    await choose(d, await control(d, 'combobox', 'Time zone'), 'Asia/Tokyo');
    await shots(d, 'due-picker');
    await d.actions().sendKeys(Key.ESCAPE).perform();
    let now = await seen(d, title);
    expect(now.open!.due).toMatchObject({ time: '09:00', tz: 'Asia/Tokyo' });
    const monday = now.open!.due.date;

    // Weekly on Monday and Thursday, a deadline, a tag, two subtasks, a note with a checkbox.
    await choose(d, await control(d, 'combobox', 'Repeat'), 'custom-weekly');
    await (await control(d, 'button', 'Thu')).click();
    await (await control(d, 'button', 'Add a deadline')).click();
    await (await control(d, 'textbox', 'Add tags…')).sendKeys('garden', Key.ENTER);
    await (await control(d, 'textbox', 'Add a subtask')).sendKeys('Buy seeds', Key.ENTER);
    await (await control(d, 'textbox', 'Add a subtask')).sendKeys('Fix the hose', Key.ENTER);
    // The list of subtasks grows under the button's row; the press waits for it to settle.
    await d.wait(async () => (await seen(d, title)).open!.subtasks.length === 2, PATIENCE);
    // Three numbered beds at once; Undo takes back just those, the dialog again brings them.
    const severalBeds = async () => {
      // The panel scrolls as the subtasks grow; the button is brought to the middle, as a person would.
      const several = await control(d, 'button', 'Add several…');
      await d.executeScript(`arguments[0].scrollIntoView({ block: 'center' });`, several);
      await several.click();
      await (await control(d, 'textbox', 'What should they be called?*')).sendKeys('Weed bed #');
      await retype(await control(d, 'spinbutton', 'How many?'), '3');
      await d.wait(async () => (await inPage<string>(d, 'return document.body.innerText;')).includes('Weed bed 1 … Weed bed 3'), PATIENCE, 'the preview');
    };
    await severalBeds();
    await (await control(d, 'button', 'Add')).click();
    await (await control(d, 'button', 'Undo')).click();
    await d.wait(async () => (await seen(d, title)).open!.subtasks.length === 2, PATIENCE);
    await severalBeds();
    await shots(d, 'several-subtasks');
    await (await control(d, 'button', 'Add')).click();
    await d.wait(async () => (await seen(d, title)).open!.subtasks.length === 5 && (await inPage<boolean>(d, `return !document.querySelector('dialog[open]');`)), PATIENCE);
    // The panel has scrolled down to the subtasks; the notes are scrolled back into view, as a person would.
    const notes = await control(d, 'button', 'Edit notes');
    await d.executeScript(`arguments[0].scrollIntoView({ block: 'center' });`, notes);
    await notes.click();
    await (await control(d, 'textbox', 'Notes')).sendKeys('Before noon:', Key.ENTER, Key.ENTER, '- [ ] check the tap');
    await (await control(d, 'textbox', 'Notes')).sendKeys(Key.ESCAPE);
    await (await control(d, 'checkbox', 'Tick off')).click();
    await control(d, 'checkbox', 'Untick');
    now = await seen(d, title);
    expect(now.open).toMatchObject({ recurrence: { byWeekday: [1, 4] }, tags: ['garden'], notes: 'Before noon:\n\n- [x] check the tap' });
    expect(now.open!.deadline).toMatchObject({ date: monday });
    expect(now.open!.subtasks.map((s) => s.title)).toEqual(['Buy seeds', 'Fix the hose', 'Weed bed 1', 'Weed bed 2', 'Weed bed 3']);

    await shots(d, 'detail');

    // An amount that rounds to nothing is refused with a word why, and no target is stored.
    await (await control(d, 'button', 'Set a target')).click();
    await (await control(d, 'textbox', 'Amount')).sendKeys('0.4');
    const refusal = await control(d, 'alert', 'Enter a whole number of 1 or more.');
    await d.executeScript(`arguments[0].scrollIntoView({ block: 'center' });`, refusal);
    await shots(d, 'target-refused');
    await (await control(d, 'button', 'Cancel')).click();
    expect(await inPage<unknown>(d, `return [...window.__quorvaneAutomation.store.getState().tasks.values()].find((t) => t.title === ${JSON.stringify(title)} && !t.deleted).target;`)).toBeNull();

    // Completing moves the task on to Thursday of the same week.
    await (await control(d, 'checkbox', 'Complete task')).click();
    await d.wait(async () => (await seen(d, title)).open?.due.date !== monday, PATIENCE);
    const thursday = new Date(`${monday}T00:00:00Z`);
    thursday.setUTCDate(thursday.getUTCDate() + 3);
    expect((await seen(d, title)).open!.due).toMatchObject({ date: thursday.toISOString().slice(0, 10), time: '09:00', tz: 'Asia/Tokyo' });

    // The journal: turned on, a line for today, found by search.
    await inPage(d, ui(`selectTask(null)`) + ui(`setPage('journal')`));
    await (await control(d, 'button', 'Turn it on')).click();
    await inPage(d, ui(`setView({ kind: 'smart', id: 'today' })`));
    await (await control(d, 'textbox', 'Journal')).sendKeys('Pruned the roses by the fence');
    await (await control(d, 'heading', 'Today')).click();
    await d.wait(async () => (await seen(d, title)).journal === 'Pruned the roses by the fence', PATIENCE);
    await shots(d, 'today');
    await inPage(d, ui(`setView({ kind: 'search', query: 'roses' })`));
    const matches = await control(d, 'region', 'Journal');
    await d.wait(async () => (await inPage<string | null>(d, `return document.querySelector('section[aria-label="Journal"] mark')?.textContent ?? null;`)) === 'roses', PATIENCE);
    // No task matches, but the day note does: the page does not call itself empty.
    expect(await inPage<string>(d, 'return document.body.innerText;')).not.toContain('No matches.');
    await (await matches.findElement(By.css('button'))).click();
    await control(d, 'button', 'Pruned the roses by the fence');
    await shots(d, 'journal');

    await savedHas(d, 'Pruned the roses by the fence');
    await program.stop();
    program = await programs.start(env);
    d = program.driver;
    await control(d, 'heading', 'Today');
    await d.wait(async () => (await seen(d, title)).open !== null, PATIENCE);
    now = await seen(d, title);
    expect(now.open).toMatchObject({ recurrence: { byWeekday: [1, 4] }, tags: ['garden'], notes: 'Before noon:\n\n- [x] check the tap', due: { time: '09:00', tz: 'Asia/Tokyo' } });
    expect(now.done).toBe(1);
    expect(now.journal).toBe('Pruned the roses by the fence');

    // In a narrow window the detail is a pop-up as tall as its content; a press beside it closes it.
    await d.manage().window().setRect({ width: 1000, height: 760 });
    // All tasks holds it whatever today's weekday: the repeat's next Thursday can lie past the next seven days.
    await (await control(d, 'button', 'All tasks')).click();
    // A press on the title: in a narrow row the date, a button of its own, may lie under its middle.
    const row = await (await control(d, 'listitem', title)).getRect();
    await d
      .actions()
      .move({ x: Math.round(row.x + 80), y: Math.round(row.y + row.height / 2), origin: Origin.VIEWPORT })
      .click()
      .perform();
    const popup = await control(d, 'region', 'Task details');
    expect((await popup.getRect()).height).toBeGreaterThan(300);
    await d.actions().move({ x: 12, y: 380, origin: Origin.VIEWPORT }).click().perform();
    await gone(d, 'region', 'Task details');
  }, 180_000);

  it('keeps every key typed at speed into the title and the notes, and none reaches the page', async () => {
    program = await programs.start(freshDesktopHome());
    const d = program.driver;
    await d.manage().window().setRect({ width: 1280, height: 800 });
    const add = await control(d, 'textbox', 'Add a task to Today');
    await add.sendKeys('Call the plumber', Key.ENTER);
    await (await control(d, 'listitem', 'Call the plumber')).click();
    const words = ' Quick typist words end';
    // Typed in one go and left at once with a press elsewhere, as a fast typist does.
    await (await control(d, 'textbox', 'Title')).click();
    // A typist's pause mid-word outlasts the notes' save delay.
    await d.actions().sendKeys(Key.END, words.slice(0, 8)).pause(900).sendKeys(words.slice(8)).perform();
    await (await control(d, 'heading', 'Today')).click();
    await (await control(d, 'button', 'Edit notes')).click();
    await d.actions().sendKeys(words.trim().slice(0, 7)).pause(900).sendKeys(words.trim().slice(7)).perform();
    await (await control(d, 'heading', 'Today')).click();
    await d.wait(
      async () => {
        const task = (await seen(d, `Call the plumber${words}`)).open;
        return task !== null && task.notes === words.trim();
      },
      5_000,
      'the whole title and notes',
    );
    expect(await add.getAttribute('value')).toBe('');
  });
});
