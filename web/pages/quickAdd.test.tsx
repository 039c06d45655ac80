import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { host, root, useReactHost } from '../../tests/kit/reactHost';
import { addFromQuickAdd, initQuickAdd, previewQuickAdd, quickAddStore, resetQuickAdd, setQuickAddKeys, setQuickAddOn } from '../tray';
import type { QuickAddPreview } from '../framework';
import { appLockStore } from '../sharing';
import { store } from '../store';
import { QuickAddApp } from './QuickAddApp';
import { enterHub, type WindowHub } from '../../tests/kit/windowHub';

useReactHost();

let hub: WindowHub;
const NOW = new Date('2026-03-28T10:00:00').getTime();

function field(): HTMLInputElement {
  return host.querySelector('input')!;
}

function type(text: string): void {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(field(), text);
    field().dispatchEvent(new Event('input', { bubbles: true }));
  });
}

function pressReturn(): void {
  act(() => host.querySelector('form')!.dispatchEvent(new Event('submit', { bubbles: true, cancelable: true })));
}

function chips(): string[] {
  return [...host.querySelectorAll('li')].map((li) => `${li.className.replace(/^qa-chip qa-chip--/, '')}:${li.textContent}`);
}

function liveTasks() {
  return [...store.getState().tasks.values()].filter((t) => !t.deleted);
}

async function openMainAndQuickAdd(): Promise<void> {
  await initQuickAdd();
  act(() => root.render(<QuickAddApp />));
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(NOW);
  localStorage.clear();
  resetQuickAdd();
  store.getState().reset();
  store.setState({ hydrated: true });
  appLockStore.setState({ appLocked: false });
  hub = enterHub()
    .on('quick_add_info', () => ({ wayland: false, command: '/usr/bin/quorvane --quick-add' }))
    .on('quick_add_set', () => null);
});

afterEach(() => {
  vi.useRealTimers();
  Reflect.deleteProperty(window, '__QUORVANE__');
});

describe('the quick-add window with the main page', () => {
  it('gets its texts from the main page, shows the chips while typing and adds on Return', async () => {
    await openMainAndQuickAdd();
    expect(field().placeholder).toBe('Add a task — try “Call mum tomorrow at 5pm #family !high”');
    expect(field().getAttribute('aria-label')).toBe(field().placeholder);
    expect(host.textContent).toContain('Return to add, Esc to close');

    type('Call mum tomorrow 5pm #family !2');
    expect(chips()).toEqual(['date:Tomorrow 5:00 PM', 'tag:family', 'priority qa-chip--p2:Medium']);

    pressReturn();
    const [task] = liveTasks();
    expect(task).toMatchObject({ title: 'Call mum', priority: 2, due: { date: '2026-03-29', time: '17:00' } });
    expect(hub.count('quick_add_hide')).toBe(1);
    expect(field().value).toBe('');
    expect(chips()).toEqual([]);
  });

  it('keeps only the answer to the latest text', async () => {
    await openMainAndQuickAdd();
    hub.held.add('quickadd:preview');
    type('Call');
    type('Call #home');
    // The answers arrive newest first: the older one must not replace the newer.
    act(() => hub.release((queued) => [...queued].reverse()));
    expect(chips()).toEqual(['tag:home']);
  });

  it('starts afresh on every opening and drops answers meant for the last one', async () => {
    await openMainAndQuickAdd();
    const setups = hub.emitted('quickadd:setup').length;
    hub.held.add('quickadd:preview');
    type('Dentist #health');
    act(() => hub.deliver('quickadd:shown'));
    act(() => hub.release());
    expect(field().value).toBe('');
    expect(chips()).toEqual([]);
    expect(hub.emitted('quickadd:setup')).toHaveLength(setups + 1);
  });

  it('sends no preview for blanks, and Return with blanks only closes the window', async () => {
    await openMainAndQuickAdd();
    const previews = hub.emitted('quickadd:cmd').filter((c) => (c as { kind: string }).kind === 'preview').length;
    type('   ');
    expect(hub.emitted('quickadd:cmd').filter((c) => (c as { kind: string }).kind === 'preview')).toHaveLength(previews);
    pressReturn();
    expect(liveTasks()).toEqual([]);
    expect(hub.count('quick_add_hide')).toBe(1);
  });

  it('closes on Escape without adding', async () => {
    await openMainAndQuickAdd();
    type('Not this one');
    act(() => window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' })));
    expect(hub.count('quick_add_hide')).toBe(0);
    act(() => window.dispatchEvent(new KeyboardEvent('keyup', { key: 'Escape' })));
    expect(hub.count('quick_add_hide')).toBe(1);
    expect(liveTasks()).toEqual([]);
  });
});

describe('the quick-add bridge', () => {
  it('hides list and tag names while the app is locked, and still files the task', () => {
    const errands = store.getState().addList('Errands')!;
    appLockStore.setState({ appLocked: true });
    const preview: Omit<QuickAddPreview, 'seq'> = previewQuickAdd('Stamps ~Errands #post !1', NOW);
    expect(preview).toEqual({ title: 'Stamps', chips: [{ kind: 'priority', text: 'Low', level: 1 }] });
    const id = addFromQuickAdd('Stamps ~Errands #post !1', NOW)!;
    expect(store.getState().tasks.get(id)).toMatchObject({ listId: errands.id, tags: ['post'] });
  });

  it.each([
    ['a text that is only a date adds nothing', 'tomorrow', null],
    ['a task without a date stays undated', 'Read a book', null],
    ['a repeating task without a day starts today', 'Water plants every week', { date: '2026-03-28', time: null }],
  ])('%s', (_name, text, due) => {
    const id = addFromQuickAdd(text, NOW);
    if (text === 'tomorrow') expect(id).toBeNull();
    else expect(store.getState().tasks.get(id!)?.due ?? null).toEqual(due);
  });

  it('registers the keys, lifts them while switched off, and turns a refusal into its error', async () => {
    let refusal: string | null = null;
    hub.on('quick_add_set', () => {
      if (refusal) throw refusal;
      return null;
    });
    await initQuickAdd();
    await setQuickAddOn(false);
    await setQuickAddKeys('Control+Shift+KeyK');
    refusal = 'taken';
    await setQuickAddOn(true);
    expect(quickAddStore.getState().error).toBe('taken');
    refusal = 'the X server said no';
    await setQuickAddKeys('Control+Alt+KeyJ');
    expect(quickAddStore.getState().error).toBe('failed');
    expect(hub.calls.filter(([cmd]) => cmd === 'quick_add_set').map(([, args]) => args.shortcut)).toEqual(['Control+Alt+KeyN', null, null, 'Control+Shift+KeyK', 'Control+Alt+KeyJ']);
    expect([localStorage.getItem('quorvane.quickAdd.on'), localStorage.getItem('quorvane.quickAdd.keys')]).toEqual(['1', 'Control+Alt+KeyJ']);
  });

  it('reads stored keys in their canonical form and falls back to the default for anything else', () => {
    localStorage.setItem('quorvane.quickAdd.keys', 'alt+control+KeyQ');
    resetQuickAdd();
    expect(quickAddStore.getState().keys).toBe('Control+Alt+KeyQ');
    localStorage.setItem('quorvane.quickAdd.keys', 'ctrl+q');
    resetQuickAdd();
    expect(quickAddStore.getState().keys).toBe('Control+Alt+KeyN');
  });
});
