import type { WebDriver } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, controls, frameDrawn } from './find';
import { freshHome, inPage, useProgram } from './harness';
import { centreOf, dragToPoint } from './pointer';
import { PATIENCE } from './patience';

const programs = useProgram();

const A = 'window.__quorvaneAutomation';
const DAY = `const day = (n) => { const d = new Date(); d.setDate(d.getDate() + n); return d.getFullYear() + '-' + String(d.getMonth() + 1).padStart(2, '0') + '-' + String(d.getDate()).padStart(2, '0'); };`;

/**
 * Tasks of each kind a day shows: plain, repeating, with steps, with a reminder, and one at 23:30
 * in Pago Pago, which is the next day here for any zone east of it: its own date is a day off.
 */
const SEED = `${DAY}
  const s = ${A}.store.getState();
  s.addTask({ title: 'Water plants', due: { date: day(0), time: null } });
  s.addTask({ title: 'Stretch', due: { date: day(1), time: null }, recurrence: { freq: 'daily', interval: 1 } });
  const steps = s.addTask({ title: 'Pack bags', due: { date: day(1), time: null } });
  ${A}.store.getState().addSubtask(steps.id, 'Passport');
  s.addTask({ title: 'Call dentist', due: { date: day(1), time: '09:00' }, reminders: [10] });
  s.addTask({ title: 'Call home', due: { date: day(0), time: '23:30', tz: 'Pacific/Pago_Pago' } });
  return day(2);`;

/** The day column that shows the task's card now, or null. */
function columnOf(d: WebDriver, title: string): Promise<string | null> {
  return inPage(d, `return document.querySelector('li[aria-label=${JSON.stringify(title)}]')?.closest('[data-task-zone]')?.getAttribute('data-task-zone') ?? null;`);
}

describe('the day board of "Next 7 days" in the real program', () => {
  it('moves each kind of task to the day column it is dropped on, and stays drawn', async () => {
    const program = await programs.start(freshHome());
    const d = program.driver;
    await d.manage().window().setRect({ width: 1500, height: 900 });
    await frameDrawn(d);
    await control(d, 'heading', 'Today');
    const target = await inPage<string>(d, SEED);
    await (await control(d, 'button', 'Next 7 days')).click();
    await control(d, 'heading', 'Next 7 days');
    await (await control(d, 'button', 'Show as a board')).click();
    await d.wait(async () => (await columnOf(d, 'Stretch')) !== null, PATIENCE, 'the board');

    for (const title of ['Water plants', 'Stretch', 'Pack bags', 'Call dentist', 'Call home']) {
      const [card] = await controls(d, 'listitem', title);
      const column = await d.findElement({ css: `section[data-task-zone="${target}"] .section-head` });
      // The board scrolls sideways: both ends of the drag in sight.
      await d.executeScript('for (const el of arguments) el.scrollIntoView({ inline: "center", block: "nearest" });', column, card);
      expect(await columnOf(d, title), title).not.toBe(target);
      await dragToPoint(d, card!, await centreOf(column, 30));
      await d.wait(async () => (await columnOf(d, title)) === target, PATIENCE, `${title} in the column it was dropped on`);
    }
    expect(await controls(d, 'heading', 'Something went wrong')).toHaveLength(0);
    await control(d, 'heading', 'Next 7 days');
  }, 180_000);
});
