import { beforeEach, describe, expect, it } from 'vitest';
import { SETTINGS_ID, listLock, type List } from '../model';
import { store } from '../store';
import { connectLockUi } from './appLock';
import { closeAllLockedLists, lockSession } from './listLocks';
import { lockChange, lockDraftOf, lockDraftReady, saveListLock, type LockDraft } from './listLockSave';
import { passcodeProblem } from './LockForms';
import { checkPasscode } from './passcode';

const toasts: string[] = [];
connectLockUi({ toast: (text) => toasts.push(text), closeSettings: () => undefined });

const draft = (patch: Partial<LockDraft>): LockDraft => ({ choice: 'off', ownPasscode: null, appPasscode: null, showNames: false, ...patch });
const live = (id: string): List => store.getState().lists.get(id)!;

beforeEach(() => {
  toasts.length = 0;
  closeAllLockedLists();
  store.getState().updateSettings({ lockPasscode: null });
});

describe('the passcode fields', () => {
  it.each([
    ['123', '123', 'At least 4 characters.'],
    ['1234', '1243', "Those don't match."],
    ['1234', '1234', null],
  ])('%s / %s: %s', (first, second, problem) => {
    expect(passcodeProblem(first, second)).toBe(problem);
  });
});

describe('saving a list lock', () => {
  it('asks for a passcode wherever the chosen lock has none', () => {
    const own = { ...live(store.getState().addList('Own').id), lock: { kind: 'passcode', hash: 'AAAA', salt: 'AAAA' } };
    expect(lockDraftReady(draft({ choice: 'app' }), null, false)).toBe(false);
    expect(lockDraftReady(draft({ choice: 'app', appPasscode: '1234' }), null, false)).toBe(true);
    expect(lockDraftReady(draft({ choice: 'app' }), null, true)).toBe(true);
    expect(lockDraftReady(draft({ choice: 'own' }), null, true)).toBe(false);
    expect(lockDraftReady(draft({ choice: 'own' }), own, true)).toBe(true);
    expect(lockChange(own, draft({ choice: 'app' }))).toBe('same');
    expect(lockChange(own, draft({ choice: 'off' }))).toBe('remove');
    expect(lockChange(null, draft({ choice: 'own' }))).toBe('lock');
  });

  it('puts a new app passcode in the settings first, and opens a new list it locks', async () => {
    const made = store.getState().addList('Journal');
    await saveListLock(made, draft({ choice: 'app', appPasscode: '1357', showNames: true }), true);
    expect(await checkPasscode('1357', store.getState().settings.get(SETTINGS_ID)?.lockPasscode)).toBe(true);
    expect(live(made.id)).toMatchObject({ lock: { kind: 'app' }, lockShowsNames: true });
    expect(lockSession.getState().open.has(made.id)).toBe(true);
    expect(toasts).toEqual([]);
  });

  it('keeps an own passcode when none is typed, and removes the lock with its names flag', async () => {
    const made = store.getState().addList('Health');
    await saveListLock(made, draft({ choice: 'own', ownPasscode: '2468' }), false);
    const first = listLock(live(made.id));
    expect(toasts).toEqual(['List locked']);
    expect(lockSession.getState().open.has(made.id)).toBe(false);

    await saveListLock(live(made.id), draft({ choice: 'own', showNames: true }), false);
    expect(listLock(live(made.id))).toEqual(first);

    await saveListLock(live(made.id), draft({ choice: 'off' }), false);
    expect(live(made.id).lock).toBeUndefined();
    expect(live(made.id).lockShowsNames).toBeUndefined();
    expect(toasts).toEqual(['List locked', 'Lock removed']);
  });

  it('offers a new lock for a list whose stored lock cannot be checked', async () => {
    const made = store.getState().addList('Broken');
    store.getState().updateList(made.id, { lock: { kind: 'passcode', hash: '', salt: '' } });
    expect(lockDraftOf(live(made.id)).choice).toBe('off');
    await saveListLock(live(made.id), draft({ choice: 'own', ownPasscode: '9999' }), false);
    const lock = listLock(live(made.id));
    expect(lock?.kind === 'passcode' && (await checkPasscode('9999', lock))).toBe(true);
  });
});
