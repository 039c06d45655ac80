import { describe, expect, it } from 'vitest';
import { control, controls, frameDrawn, gone, text } from './find';
import { freshHome, inPage, useProgram } from './harness';
import { PATIENCE } from './patience';

const programs = useProgram();

describe('the application frame when something breaks', () => {
  it('shows the crash screen instead of a blank window, and its reload button brings the frame back', async () => {
    const d = (await programs.start(freshHome())).driver;
    await frameDrawn(d);
    // Another script in the page takes the detail column away. The frame's next change there has
    // React remove or fill it, which fails inside the frame: a page switch, unless a later draw of
    // the starting page (its detail loading) meets it first and the rail is gone already.
    await d.wait(() => inPage<boolean>(d, 'const column = document.querySelector("aside.detail"); column?.remove(); return !!column;'), PATIENCE, 'the detail column');
    for (const habits of await controls(d, 'button', 'Habits')) await habits.click().catch(() => undefined);

    await control(d, 'heading', 'Something went wrong');
    expect(await controls(d, 'navigation', 'Sections')).toHaveLength(0);
    await (await text(d, 'What went wrong')).click();
    // The opened details show what failed, the error's own words and where.
    expect(await inPage<string>(d, 'return document.querySelector("details[open] pre")?.textContent ?? "";')).toMatch(/\S{10}/);

    await (await control(d, 'button', 'Reload Quorvane')).click();
    await frameDrawn(d);
    await gone(d, 'heading', 'Something went wrong');
  });
});
