import { describe, expect, it } from 'vitest';
import { freshHome, inPage, useProgram, type Program } from './harness';

let program: Program | undefined;
const programs = useProgram();

const count = (p: Program, selector: string) => inPage<number>(p.driver, `return document.querySelectorAll(${JSON.stringify(selector)}).length;`);

describe('the application frame when something breaks', () => {
  it('shows the crash screen instead of a blank window, and its reload button brings the frame back', async () => {
    program = await programs.start(freshHome());
    const d = program.driver;
    await d.wait(async () => (await count(program!, '.app .detail')) === 1, 20_000);
    // Another script in the page takes the detail column away; the next page switch has React
    // remove it, which fails inside the frame.
    await inPage(d, 'document.querySelector(".app .detail").remove();');
    await inPage(d, 'document.querySelector(".rail__item[data-page=habits]").click();');
    await d.wait(async () => (await count(program!, '.crash')) === 1, 5_000);
    expect(await count(program, '.app')).toBe(0);
    expect(await inPage(d, 'return document.querySelector(".crash__title").textContent;')).not.toBe('');
    expect(await inPage(d, 'return document.querySelector(".crash__trace").textContent.length > 0;')).toBe(true);

    await inPage(d, 'document.querySelector(".crash__actions .btn--primary").click();');
    await d.wait(async () => {
      try {
        return (await count(program!, '.app .rail__item')) > 0 && (await count(program!, '.crash')) === 0;
      } catch {
        return false; // the page is reloading
      }
    }, 20_000);
  });
});
