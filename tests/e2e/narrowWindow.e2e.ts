import { describe, it } from 'vitest';
import { control, gone } from './find';
import { freshHome, inPage, useProgram } from './harness';
import { PATIENCE } from './patience';

const programs = useProgram();

describe('a narrow window', () => {
  it('reaches Focus and Habits through the drawer, where the rail is hidden', async () => {
    const d = (await programs.start(freshHome())).driver;
    await d.wait(async () => (await inPage<number>(d, 'return document.querySelectorAll(".app .rail__item").length;')) > 0, PATIENCE);
    await d.manage().window().setRect({ width: 720, height: 800 });
    await d.wait(async () => (await inPage<string>(d, 'return getComputedStyle(document.querySelector(".rail")).display;')) === 'none', PATIENCE);
    const openDrawer = async () => {
      await (await control(d, 'button', 'Open the sidebar')).click();
      // It slides in; a click lands where it comes to rest.
      await d.wait(async () => (await inPage<number>(d, 'return document.querySelector(".sidebar").getAnimations().length;')) === 0, PATIENCE);
    };
    for (const [page, heading] of [
      ['Focus', 'Pomodoro'],
      ['Habits', 'Habits'],
    ] as const) {
      await openDrawer();
      await (await control(d, 'button', page)).click();
      await control(d, 'heading', heading);
      await gone(d, 'button', 'Close menu');
    }
  });
});
