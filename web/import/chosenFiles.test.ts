// Chosen files as the import reads them: their encoding, zips over the caps, one file of a source
// whose files name their lists, and nesting the app cannot hold.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { zipSync } from 'fflate';
import { beforeAll, describe, expect, it } from 'vitest';
import { readChosenFiles, type ChosenFile } from './chosenFiles';
import { importFrom, importSource } from './sources';
import { ZIP_ENTRIES_MAX } from './zip';

const NOW = Date.UTC(2026, 2, 1, 12);
const FIXTURES = join(process.cwd(), 'web/import/fixtures');
const chosen = (name: string, bytes: Uint8Array): ChosenFile => ({ name, bytes: () => Promise.resolve(bytes) });
const read = (source: 'ticktick' | 'todoist', ...files: ChosenFile[]) => readChosenFiles(importSource(source), files, { now: NOW });

const TICKTICK = '"Folder Name","List Name","Title","Content","taskId","parentId"\n"","Küche","Crème brûlée","","1",""\n';
const utf16le = (text: string, mark: boolean) => {
  const out = new Uint8Array((mark ? 2 : 0) + text.length * 2);
  if (mark) out.set([0xff, 0xfe]);
  for (let i = 0; i < text.length; i++) out[(mark ? 2 : 0) + 2 * i] = text.charCodeAt(i) & 0xff;
  return out;
};

describe('the text of a chosen file', () => {
  it.each([
    ['UTF-8', new TextEncoder().encode(TICKTICK), []],
    ['UTF-16 LE with its mark', utf16le(TICKTICK, true), []],
    ['UTF-16 LE without a mark', utf16le(TICKTICK, false), []],
    [
      'Windows-1252',
      new Uint8Array([...TICKTICK].map((c) => c.charCodeAt(0))),
      ['backup.csv is not Unicode text, so it was read as Western European (Windows-1252). Check accented letters in the preview.'],
    ],
  ])('%s: the accents come through, and a guess is told', async (_, bytes, warnings) => {
    const { result } = await read('ticktick', chosen('backup.csv', bytes));
    expect(result.tasks.map((t) => [t.title, t.listName])).toEqual([['Crème brûlée', 'Küche']]);
    expect(result.warnings).toEqual(warnings);
  });

  it('a file cut short is read as far as it goes', async () => {
    const bytes = new TextEncoder().encode(TICKTICK);
    const { result } = await read('ticktick', chosen('backup.csv', bytes.subarray(0, bytes.length - 10)));
    expect(result.tasks).toHaveLength(1);
  });
});

describe('a zip for the source that exports one', () => {
  it('over the count of entries: refused with the caps named, nothing inflated', async () => {
    const files = Object.fromEntries(Array.from({ length: ZIP_ENTRIES_MAX + 1 }, (_, i) => [`p${i}.csv`, new Uint8Array([0x41])]));
    const { result } = await read('todoist', chosen('export.zip', zipSync(files)));
    expect(result.tasks).toEqual([]);
    expect(result.warnings).toEqual(['This zip is larger than an export: it holds more than 2000 files or more than 128 MB of CSV text. Nothing was read.']);
  });

  // Squeezing 150 MB into the bomb takes seconds of a busy machine: it is made before the test, in
  // the set-up's own limit.
  let bomb: Uint8Array;
  beforeAll(() => {
    const zeros = new Uint8Array(50 * 1024 * 1024);
    bomb = zipSync({ 'a.csv': zeros, 'b.csv': zeros, 'c.csv': zeros }, { level: 9 });
  });

  it('a few kilobytes that would inflate past the total: refused', async () => {
    expect(bomb.length).toBeLessThan(1024 * 1024);
    const { result } = await read('todoist', chosen('bomb.zip', bomb));
    expect(result.warnings[0]).toMatch(/^This zip is larger than an export/);
  });
});

describe('one exported file of a source whose files name their lists', () => {
  it('goes to a list named after the file, as in a zip', async () => {
    const bytes = new Uint8Array(readFileSync(join(FIXTURES, 'Writing [2287].csv')));
    const { result } = await read('todoist', chosen('Writing [2287].csv', bytes));
    expect(result.lists).toEqual(['Writing']);
    expect(result.tasks.every((t) => t.listName === 'Writing')).toBe(true);
  });
});

describe('TickTick parents', () => {
  const csv = (...rows: [title: string, id: string, parent: string][]) =>
    ['"List Name","Title","taskId","parentId"', ...rows.map(([title, id, parent]) => `"L","${title}","${id}","${parent}"`)].join('\n');

  it.each<[string, string, [string, string[]][], string[]]>([
    ['a parent and two children', csv(['P', '1', ''], ['A', '2', '1'], ['B', '3', '1']), [['P', ['A', 'B']]], []],
    [
      'a grandchild: a step of the task at the top',
      csv(['P', '1', ''], ['C', '2', '1'], ['G', '3', '2']),
      [['P', ['C', 'G']]],
      ['1 task was nested more than one level deep; it became a step of the task at the top.'],
    ],
    [
      'two tasks naming each other: the first in the file stays a task',
      csv(['A', '1', '2'], ['B', '2', '1'], ['X', '3', '']),
      [
        ['A', ['B']],
        ['X', []],
      ],
      ['1 task named, through its parents, itself as its parent; the loop was broken there and it was kept as a task.'],
    ],
    ['a task naming itself', csv(['S', '1', '1']), [['S', []]], ['1 task named, through its parents, itself as its parent; the loop was broken there and it was kept as a task.']],
  ])('%s', (_, text, tasks, warnings) => {
    const result = importFrom('ticktick', text, { now: NOW });
    expect(result.tasks.map((t) => [t.title, t.subtasks.map((s) => s.title)])).toEqual(tasks);
    expect(result.warnings).toEqual(warnings);
  });
});
