import { act } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { host, root, useReactHost } from '../../tests/kit/reactHost';
import { MenuButton, type MenuItem } from './Menu';

useReactHost();

const menus = () => [...document.querySelectorAll('[role="menu"]')].map((m) => m.getAttribute('aria-label'));
const item = (name: string) => [...document.querySelectorAll<HTMLElement>('[role^="menuitem"]')].find((el) => el.textContent === name || el.getAttribute('aria-label') === name)!;
const key = (target: Element, k: string) => act(() => void target.dispatchEvent(new KeyboardEvent('keydown', { key: k, bubbles: true, cancelable: true })));
const press = (target: Element) => act(() => void target.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true })));

function open(items: readonly MenuItem[]): HTMLButtonElement {
  act(() =>
    root.render(
      <>
        <p>outside</p>
        <MenuButton label="Options" items={items}>
          …
        </MenuButton>
      </>,
    ),
  );
  const button = host.querySelector<HTMLButtonElement>('button[aria-label="Options"]')!;
  act(() => button.click());
  return button;
}

describe('a menu', () => {
  it('closes on a press outside, on Escape and on a pick, but not on a press on its own button', () => {
    const run = vi.fn();
    const button = open([{ kind: 'action', label: 'Rename', run }]);
    press(button);
    expect(menus()).toEqual(['Options']);
    // No tooltip over the open menu; it names the button again once the menu is gone.
    expect(button.title).toBe('');
    press(host.querySelector('p')!);
    expect(menus()).toEqual([]);
    expect(button.title).toBe('Options');

    act(() => button.click());
    key(item('Rename'), 'Escape');
    expect(menus()).toEqual([]);

    act(() => button.click());
    act(() => item('Rename').click());
    expect(menus()).toEqual([]);
    expect(run).toHaveBeenCalledOnce();
  });

  it('gives Escape and Left in a sub-menu to the sub-menu alone, and picks from it close all', () => {
    const pick = vi.fn();
    open([
      { kind: 'action', label: 'Complete', run: vi.fn() },
      { kind: 'submenu', label: 'Priority', items: [{ kind: 'radio', label: 'High', checked: false, run: pick }] },
    ]);
    key(item('Priority'), 'ArrowRight');
    expect(menus()).toEqual(['Options', 'Priority']);
    key(item('High'), 'Escape');
    expect(menus()).toEqual(['Options']);
    key(item('Priority'), 'Enter');
    key(item('High'), 'ArrowLeft');
    expect(menus()).toEqual(['Options']);
    key(item('Priority'), 'Enter');
    act(() => item('High').click());
    expect(menus()).toEqual([]);
    expect(pick).toHaveBeenCalledOnce();
  });

  it('moves between its own items with the arrow keys, round the ends, and picks a colour as a radio item', () => {
    const pick = vi.fn();
    open([
      {
        kind: 'swatches',
        label: 'Colour',
        value: '#f00',
        choices: [
          { value: '#f00', label: 'Red' },
          { value: '#00f', label: 'Blue' },
        ],
        pick,
      },
      { kind: 'separator' },
      { kind: 'action', label: 'Edit', run: vi.fn() },
    ]);
    expect(item('Red').getAttribute('aria-checked')).toBe('true');
    act(() => item('Edit').focus());
    key(item('Edit'), 'ArrowDown');
    expect(document.activeElement).toBe(item('Red'));
    key(item('Red'), 'ArrowUp');
    expect(document.activeElement).toBe(item('Edit'));
    act(() => item('Blue').click());
    expect(pick).toHaveBeenCalledWith('#00f');
    expect(menus()).toEqual([]);
  });
});
