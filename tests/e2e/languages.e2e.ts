import { describe, expect, it } from 'vitest';
import { control, retype, shots, text } from './find';
import { freshHome, inPage, useProgram } from './harness';
import { PATIENCE } from './patience';

const programs = useProgram();

// The machine has no German or Japanese C locale installed: the program must not fall back to US
// forms because of that.
describe('dates and times in the language of the environment', () => {
  it.each([
    { lang: 'de_DE.UTF-8', locale: 'de-DE', deadline: 'Frist', deadlineTime: 'Uhrzeit der Frist', day: '03.01.2027', shown: /3\. Jan\. 2027/ },
    { lang: 'ja_JP.UTF-8', locale: 'ja-JP', deadline: '締め切り', deadlineTime: '締め切りの時刻', day: '2027/01/03', shown: /2027年1月3日/ },
  ])('$lang writes and reads its own forms', async ({ lang, locale, deadline, deadlineTime, day, shown }) => {
    const program = await programs.start({ ...freshHome(), LANG: lang });
    const d = program.driver;
    await d.manage().window().setRect({ width: 1280, height: 800 });
    await d.wait(() => inPage<boolean>(d, 'return window.__quorvaneAutomation?.store.getState().hydrated === true;'), PATIENCE);
    expect(await inPage(d, 'return [navigator.language, new Intl.DateTimeFormat().resolvedOptions().locale];')).toEqual([locale, locale]);

    const id = await inPage<string>(
      d,
      `return window.__quorvaneAutomation.store.getState().addTask({ title: 'Zahnarzt', due: { date: '2027-01-03', time: '14:30' }, deadline: { date: '2027-01-03', time: null } }).id;`,
    );
    // All tasks with it open; asked again until it holds, since a slow start may still put its first screen in place.
    const show = `const { uiStore } = window.__quorvaneAutomation;
      if (uiStore.getState().view.id !== 'all') uiStore.getState().setView({ kind: 'smart', id: 'all' });
      if (uiStore.getState().selectedTaskId !== ${JSON.stringify(id)}) uiStore.getState().selectTask(${JSON.stringify(id)});
      return document.body.innerText.includes('14:30');`;
    await d.wait(() => inPage<boolean>(d, show), PATIENCE, 'the task in All tasks');
    // The 24-hour clock of both languages, on the row and in the detail.
    await text(d, '14:30');
    expect(await inPage<string>(d, 'return document.body.innerText;')).not.toMatch(/\b(AM|PM)\b|午後/);
    expect(await inPage<string>(d, 'return document.body.innerText;')).toMatch(shown);

    // The deadline's day reads in the language's order; a day typed the same way is taken.
    const field = await control(d, 'textbox', deadline);
    expect(await field.getAttribute('value')).toBe(day);
    await retype(field, day.replace('03', '04'));
    await (await control(d, 'textbox', deadlineTime)).click();
    await d.wait(() => inPage<boolean>(d, `return [...window.__quorvaneAutomation.store.getState().tasks.values()].some((t) => t.deadline?.date === '2027-01-04');`), PATIENCE, 'the typed deadline');
    await shots(d, `language-${locale}`);
  });
});
