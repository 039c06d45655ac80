// The list editor changes or removes a list's lock only after that list's passcode is given: the
// app passcode for a list it opens, the list's own passcode otherwise.
import { act } from 'react';
import { beforeAll, beforeEach, describe, expect, it } from 'vitest';
import type { List } from '../model';
import { closeAllLockedLists, hashPasscode, isListOpen } from '../sharing';
import { store, whenHydrated } from '../store';
import { ListEditor } from '.';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

beforeAll(() => whenHydrated());
beforeEach(() => closeAllLockedLists());

const s = () => store.getState();
const field = (name: string) =>
  ([...host.ownerDocument.querySelectorAll('label')].find((l) => l.textContent?.startsWith(name))?.querySelector('input, select') ?? null) as HTMLInputElement | HTMLSelectElement | null;
const button = (name: string) => [...host.ownerDocument.querySelectorAll('button')].find((b) => b.textContent?.trim() === name) as HTMLButtonElement | undefined;

async function type(input: HTMLInputElement, value: string): Promise<void> {
  await act(async () => {
    const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!;
    set.call(input, value);
    input.dispatchEvent(new Event('input', { bubbles: true }));
  });
}

async function press(name: string): Promise<void> {
  await act(async () => button(name)!.click());
  // the passcode is checked off the page's turn
  await act(async () => new Promise((done) => setTimeout(done, 50)));
}

describe('the list editor’s lock', () => {
  it.each<[string, (own: Awaited<ReturnType<typeof hashPasscode>>) => List['lock'], string]>([
    ['its own passcode', (own) => ({ kind: 'passcode', ...own }), 'List passcode'],
    ['the app passcode', () => ({ kind: 'app' }), 'App passcode'],
  ])('asks for %s before its lock can be changed or removed', async (_, lockOf, label) => {
    s().updateSettings({ lockPasscode: await hashPasscode('app-1234') });
    const own = await hashPasscode('list-5678');
    const right = label === 'App passcode' ? 'app-1234' : 'list-5678';
    const made = s().addList('Diary');
    s().updateList(made.id, { lock: lockOf(own) });
    const list = s().lists.get(made.id)!;
    await act(async () => root.render(<ListEditor open list={list} onClose={() => undefined} />));

    // Closed: no choice of lock, only the passcode.
    expect(field('Lock')).toBeNull();
    await type(field(label) as HTMLInputElement, 'wrong-0000');
    await press('Unlock');
    expect(host.ownerDocument.body.textContent).toContain("That's not it.");
    expect(field('Lock')).toBeNull();
    expect(s().lists.get(made.id)!.lock).toEqual(lockOf(own));

    await type(field(label) as HTMLInputElement, right);
    await press('Unlock');
    expect(field('Lock')).not.toBeNull();
    expect(isListOpen(s().lists.get(made.id))).toBe(true);
  });
});
