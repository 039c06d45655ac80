// The toast of a task picked up from mail tells its title only where the task can be seen.
import { beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { closeAllLockedLists, hashPasscode, installLockedViews, openLockedList } from '../sharing';
import { uiStore } from '../shell';
import { whenHydrated } from '../store';
import { rawStore } from '../store/raw';
import { toastAdded } from './inboxApp';

let locked = '';
let open = '';

beforeAll(async () => {
  await whenHydrated();
  installLockedViews();
  const s = rawStore.getState();
  s.reset();
  const diary = s.addList('Diary');
  s.updateList(diary.id, { lock: { kind: 'passcode' as const, ...(await hashPasscode('5678')) } });
  locked = s.addTask({ title: 'Canary zebra 7Q', listId: diary.id })!.id;
  open = s.addTask({ title: 'Buy bread' })!.id;
});

beforeEach(() => {
  closeAllLockedLists();
  uiStore.setState({ toast: null });
});

const toastText = () => uiStore.getState().toast?.text ?? null;

describe('the mail pickup toast', () => {
  it('names a task in an open list', () => {
    toastAdded(rawStore.getState().tasks.get(open)!);
    expect(toastText()).toBe('Task added from e-mail: Buy bread');
  });

  it('says nothing of a task that went into a closed locked list, and names it once the list is open', () => {
    toastAdded(rawStore.getState().tasks.get(locked)!);
    expect(toastText()).toBeNull();
    const listId = rawStore.getState().tasks.get(locked)!.listId!;
    openLockedList(listId);
    toastAdded(rawStore.getState().tasks.get(locked)!);
    expect(toastText()).toBe('Task added from e-mail: Canary zebra 7Q');
  });
});
