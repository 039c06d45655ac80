import { beforeEach, describe, expect, it } from 'vitest';
import type { VeskState } from '../store';
import { createVeskStore, memoryPersistence } from '../store';
import { closeAllLockedLists, openLockedList } from './listLocks';
import { lockedView, resetLockedView } from './lockedView';

function fixture() {
  const data = createVeskStore({ persistence: memoryPersistence() });
  const s = () => data.getState();
  const diary = s().addList('Diary');
  const work = s().addList('Work');
  s().updateList(diary.id, { lock: { kind: 'app' } });
  const secret = s().addTask({ title: 'Dear diary', listId: diary.id, tags: ['private', 'shared'] })!;
  const plain = s().addTask({ title: 'Report', listId: work.id, tags: ['shared'] })!;
  return { data, s, diary, work, secret, plain };
}

const titles = (state: VeskState) => [...state.tasks.values()].map((t) => t.title).sort();
const tagNames = (state: VeskState) => [...state.tags.values()].map((t) => t.name).sort();

beforeEach(() => {
  closeAllLockedLists();
  resetLockedView();
});

describe('lockedView', () => {
  it('hides a closed list’s tasks and the tags only they carry, and shows them once opened', () => {
    const { s, diary } = fixture();
    const closed = lockedView(s());
    expect(titles(closed)).toEqual(['Report']);
    expect(tagNames(closed)).toEqual(['shared']);
    expect(lockedView(s())).toBe(closed);

    openLockedList(diary.id);
    const open = lockedView(s());
    expect(open).toBe(s());
    expect(tagNames(open)).toEqual(['private', 'shared']);
  });

  it('patches edits into the last view exactly as a fresh pass would compute them', () => {
    const { s, diary, work, secret, plain } = fixture();
    const edits: (() => void)[] = [
      () => s().updateTask(plain.id, { title: 'Report v2' }),
      () => s().addTask({ title: 'Lunch', listId: work.id, tags: ['private'] }),
      () => s().updateTask(plain.id, { listId: diary.id }),
      () => s().updateTask(secret.id, { listId: work.id }),
      () => s().deleteTask(secret.id),
      () => s().addTask({ title: 'Another page', listId: diary.id, tags: ['later'] }),
    ];
    lockedView(s());
    for (const edit of edits) {
      edit();
      const patched = lockedView(s());
      resetLockedView();
      const fresh = lockedView(s());
      expect([titles(patched), tagNames(patched)]).toEqual([titles(fresh), tagNames(fresh)]);
      expect(titles(patched)).not.toContain('Another page');
    }
  });

  it('treats a lock whose hash cannot be checked as no lock', () => {
    const { s, diary } = fixture();
    s().updateList(diary.id, { lock: { kind: 'passcode', hash: '', salt: 'x' } });
    expect(lockedView(s())).toBe(s());
  });
});
