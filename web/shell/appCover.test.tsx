// While the app cover is up it takes every input: the page behind it hears no key, click, drop or
// paste, and the cover's own form still works.
import { act } from 'react';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { appLockStore, hashPasscode, setAppLockPrefs } from '../sharing';
import { store, whenHydrated } from '../store';
import { AppCover } from './AppCover';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

beforeAll(async () => {
  await whenHydrated();
  store.getState().updateSettings({ lockPasscode: await hashPasscode('1234') });
  setAppLockPrefs({ app: true });
});
afterEach(() => appLockStore.setState({ appLocked: false }));

/** What the page behind hears: its window's listeners, as the shortcuts and drop targets use them. */
function pageListening(): { heard: string[]; stop: () => void } {
  const heard: string[] = [];
  const types = ['keydown', 'click', 'drop', 'paste', 'contextmenu'];
  const note = (e: Event) => heard.push(`${e.type} ${(e as KeyboardEvent).key ?? ''}`.trim());
  for (const type of types) window.addEventListener(type, note);
  return { heard, stop: () => types.forEach((type) => window.removeEventListener(type, note)) };
}

const behind = () => {
  const row = document.createElement('button');
  row.textContent = 'A task row';
  document.body.append(row);
  return row;
};

function inputs(target: EventTarget): void {
  target.dispatchEvent(new KeyboardEvent('keydown', { key: 'Delete', bubbles: true, cancelable: true }));
  target.dispatchEvent(new KeyboardEvent('keydown', { key: 'n', bubbles: true, cancelable: true }));
  target.dispatchEvent(new KeyboardEvent('keydown', { key: 'k', ctrlKey: true, bubbles: true, cancelable: true }));
  target.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true }));
  target.dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true }));
  target.dispatchEvent(new Event('drop', { bubbles: true, cancelable: true }));
  target.dispatchEvent(new Event('paste', { bubbles: true, cancelable: true }));
}

describe('the app cover', () => {
  it('keeps every input from the page behind while it is up, and lets it through once unlocked', async () => {
    const row = behind();
    const page = pageListening();
    try {
      act(() => appLockStore.setState({ appLocked: true }));
      await act(async () => root.render(<AppCover />));
      const field = host.querySelector<HTMLInputElement>('dialog input[type="password"]')!;
      for (const target of [row, document.body, field]) inputs(target);
      // Within the cover a click is the cover's own: it reaches the window; no key, menu, drop or paste does.
      expect(page.heard).toEqual(['click']);

      page.heard.length = 0;
      act(() => appLockStore.setState({ appLocked: false }));
      inputs(row);
      expect(page.heard).toEqual(['keydown Delete', 'keydown n', 'keydown k', 'click', 'contextmenu', 'drop', 'paste']);
    } finally {
      page.stop();
      row.remove();
    }
  });

  it('still opens with the passcode typed into it', async () => {
    act(() => appLockStore.setState({ appLocked: true }));
    await act(async () => root.render(<AppCover />));
    const field = host.querySelector<HTMLInputElement>('dialog input[type="password"]')!;
    await act(async () => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(field, '1234');
      field.dispatchEvent(new Event('input', { bubbles: true }));
    });
    await act(async () => [...host.querySelectorAll('button')].find((b) => b.textContent === 'Unlock')!.click());
    await act(async () => new Promise((done) => setTimeout(done, 50)));
    expect(appLockStore.getState().appLocked).toBe(false);
  });
});
