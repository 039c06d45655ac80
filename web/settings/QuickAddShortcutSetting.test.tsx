import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { host, root, useReactHost } from '../../tests/kit/reactHost';
import { quickAddStore, resetQuickAdd } from '../tray';
import { QuickAddShortcutSetting } from './QuickAddShortcutSetting';

useReactHost();

/** The shortcuts handed to the shell, in order (null: none registered). */
let registered: (string | null)[];

beforeEach(() => {
  localStorage.clear();
  resetQuickAdd();
  registered = [];
  const bridge = {
    label: 'main',
    invoke: (cmd: string, args: Record<string, unknown>) => {
      if (cmd === 'quick_add_set') registered.push(args.shortcut as string | null);
      return Promise.resolve(null);
    },
    listen: () => () => undefined,
  };
  Object.defineProperty(window, '__QUORVANE__', { value: bridge, configurable: true });
});

afterEach(() => {
  Reflect.deleteProperty(window, '__QUORVANE__');
});

function buttonNamed(text: string): HTMLButtonElement {
  return [...host.querySelectorAll('button')].find((b) => b.textContent === text)!;
}

async function press(code: string, key: string, mods: Partial<Record<'ctrlKey' | 'altKey' | 'shiftKey' | 'metaKey', boolean>> = {}): Promise<void> {
  await act(async () => {
    window.dispatchEvent(new KeyboardEvent('keydown', { code, key, bubbles: true, cancelable: true, ...mods }));
  });
}

const notice = () => host.querySelector('[role=alert]')?.textContent ?? null;

describe('the shortcut row', () => {
  it('records new keys, refusing those the desktop keeps or that need more modifiers', async () => {
    await act(async () => root.render(<QuickAddShortcutSetting />));
    expect(buttonNamed('Ctrl+Alt+N')).toBeDefined();
    await act(async () => buttonNamed('Change').click());
    expect(buttonNamed('Press the new keys…')).toBeDefined();
    expect(registered.at(-1)).toBeNull();

    await press('ShiftLeft', 'Shift', { shiftKey: true });
    expect(notice()).toBeNull();
    await press('KeyA', 'A', { shiftKey: true });
    expect(notice()).toBe('Use two modifier keys with a key, for example Ctrl+Alt+N, or Ctrl with Space.');
    await press('F4', 'F4', { altKey: true });
    expect(notice()).toBe('Alt+F4 belongs to the system. Choose different keys.');
    await press('Enter', 'Enter', { ctrlKey: true, altKey: true });
    expect(notice()).toBe("That key can't be part of the shortcut. Try a letter, a number or Space.");
    await press('KeyK', 'k', { ctrlKey: true, altKey: true });

    expect(quickAddStore.getState().keys).toBe('Control+Alt+KeyK');
    expect(localStorage.getItem('quorvane.quickAdd.keys')).toBe('Control+Alt+KeyK');
    expect(registered.at(-1)).toBe('Control+Alt+KeyK');
    expect(notice()).toBeNull();
    // Off the default: a link goes back to it.
    await act(async () => buttonNamed('Use Ctrl+Alt+N').click());
    expect(quickAddStore.getState().keys).toBe('Control+Alt+KeyN');
  });

  it('gives the keys back when Escape cancels the recording', async () => {
    await act(async () => root.render(<QuickAddShortcutSetting />));
    await act(async () => buttonNamed('Change').click());
    await press('Escape', 'Escape');
    expect(buttonNamed('Ctrl+Alt+N')).toBeDefined();
    expect(registered.at(-1)).toBe('Control+Alt+KeyN');
    expect(quickAddStore.getState().keys).toBe('Control+Alt+KeyN');
  });
});
