// The data page's CSV export: a closed locked list's tasks never reach the file, and the locked
// lists are asked about before anything is written.
import { act } from 'react';
import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Task } from '../model';
import { setPageLinks } from '../shell';
import { store, whenHydrated } from '../store';
import { BackupRows } from './BackupRows';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

const exportTasksCsv = vi.fn((_: { readonly tasks: readonly Task[] }) => Promise.resolve());
let diaryId = '';

beforeAll(async () => {
  await whenHydrated();
  setPageLinks({ exportTasksCsv });
  const s = store.getState();
  const diary = s.addList('Diary');
  diaryId = diary.id;
  s.addTasks([{ title: 'Secret entry', listId: diary.id }, { title: 'Buy milk' }]);
});

beforeEach(() => exportTasksCsv.mockClear());

function lockDiary(locked: boolean): void {
  const lists = new Map(store.getState().lists);
  const diary = lists.get(diaryId)!;
  lists.set(diaryId, { ...diary, lock: locked ? { kind: 'app' } : null });
  store.setState({ lists });
}

const click = async (scope: ParentNode, name: string) => {
  const button = [...scope.querySelectorAll('button')].find((b) => b.textContent?.trim() === name);
  if (!button) throw new Error(`no button "${name}"`);
  await act(async () => button.click());
};
const lockedDialog = () => document.querySelector('dialog[aria-label="Locked lists"]');
const exportedTitles = () => exportTasksCsv.mock.calls.map(([records]) => records.tasks.map((t) => t.title).sort());

describe('"Export CSV" on the data page', () => {
  it.each([
    ['with no locked list: at once, every task', false, null, [['Buy milk', 'Secret entry']]],
    ['with a closed locked list: after asking, without its tasks', true, 'Export without the locked ones', [['Buy milk']]],
    ['with a closed locked list, cancelled: nothing', true, 'Cancel', []],
  ])('%s', async (_, locked, answer, exported) => {
    lockDiary(locked);
    await act(async () => root.render(<BackupRows />));
    await click(host, 'Export CSV');
    if (answer !== null) {
      expect(exportTasksCsv).not.toHaveBeenCalled();
      await click(lockedDialog()!, answer);
    }
    expect(exportedTitles()).toEqual(exported);
    expect(lockedDialog()).toBeNull();
  });
});
