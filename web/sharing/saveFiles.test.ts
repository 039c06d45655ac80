import { afterEach, describe, expect, it, vi } from 'vitest';

const shell = vi.hoisted(() => ({ inShell: true, chosen: '/home/me/quorvane.ics' as string | null, written: [] as [string, string][] }));
vi.mock('../framework', () => ({
  inDesktopShell: () => shell.inShell,
  saveDialog: (options: { defaultPath?: string }) => Promise.resolve(shell.chosen === null ? null : `${shell.chosen}#${options.defaultPath}`),
  writeFile: (path: string, data: Uint8Array) => {
    shell.written.push([path, new TextDecoder().decode(data)]);
    return Promise.resolve();
  },
}));

import { safeFileName, saveTextFile } from './saveFiles';

afterEach(() => {
  shell.written = [];
  shell.chosen = '/home/me/quorvane.ics';
});

describe('safeFileName', () => {
  it.each<[string, string]>([
    ['quorvane.ics', 'quorvane.ics'],
    ['a/b\\c:d*e?f"g<h>i|j\u0001k', 'a_b_c_d_e_f_g_h_i_j_k'],
    ['..hidden. . ', 'hidden'],
    ['   ', 'fallback'],
    [`${'x'.repeat(200)}.markdown`, `${'x'.repeat(111)}.markdown`],
    [`${'x'.repeat(200)}.averyverylongext`, 'x'.repeat(120)],
  ])('%j → %j', (name, expected) => {
    expect(safeFileName(name, 'fallback')).toBe(expected);
  });
});

describe('saveTextFile in the shell', () => {
  it('writes the UTF-8 text where the dialog chose, proposing the safe name', async () => {
    await expect(saveTextFile('my/tasks.ics', 'BEGIN:VCALENDAR ✓', 'text/calendar')).resolves.toBe(true);
    expect(shell.written).toEqual([['/home/me/quorvane.ics#my_tasks.ics', 'BEGIN:VCALENDAR ✓']]);
  });

  it('a cancelled dialog writes nothing and answers false', async () => {
    shell.chosen = null;
    await expect(saveTextFile('a.ics', 'x', 'text/calendar')).resolves.toBe(false);
    expect(shell.written).toEqual([]);
  });
});
