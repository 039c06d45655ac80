import { act } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { updaterStore, type UpdaterState } from '../desktop';
import { host, root, useReactHost } from '../../tests/kit/reactHost';
import { UpdatesSettings } from './UpdatesSettings';

useReactHost();

afterEach(() => updaterStore.setState(updaterStore.getInitialState(), true));

function show(state: Partial<UpdaterState>): void {
  updaterStore.setState(state);
  act(() => root.render(<UpdatesSettings />));
}

const NOTE = 'Quorvane also checks by itself';

describe('the updates page', () => {
  it.each<[string, Partial<UpdaterState>, string | null, { label: string; disabled: boolean } | null]>([
    ['idle', { status: 'idle' }, null, { label: 'Check for updates', disabled: false }],
    ['checking', { status: 'checking' }, 'Checking…', { label: 'Check for updates', disabled: true }],
    ['up to date', { status: 'upToDate' }, "You're up to date.", { label: 'Check for updates', disabled: false }],
    ['available', { status: 'available', version: '1.7.0' }, 'Quorvane 1.7.0 is available', { label: 'Update and restart', disabled: false }],
    ['downloading', { status: 'downloading', version: '1.7.0' }, 'Quorvane 1.7.0 is available', { label: 'Downloading update…', disabled: true }],
    ['failed', { status: 'failed', error: 'the update server answered 500' }, "Couldn't check for updates: the update server answered 500", { label: 'Check for updates', disabled: false }],
    ['managed', { status: 'managed' }, "Your system's package manager keeps Quorvane up to date (for example, yay -Syu on Arch).", null],
    ['managed by the store', { status: 'managed', store: true }, 'The Microsoft Store keeps Quorvane up to date.', null],
  ])('%s: shows its hint and control', (_, state, hint, control) => {
    show(state);
    expect(host.querySelector('[role="status"]')?.textContent ?? null).toBe(hint);
    const button = host.querySelector('button');
    expect(button && { label: button.textContent, disabled: button.disabled }).toEqual(control);
    expect(host.textContent?.includes(NOTE)).toBe(state.status !== 'managed');
  });

  it('keeps the reason of a refused install in view while the update stays on offer', () => {
    show({ status: 'available', version: '1.7.0', error: 'this build has no update key, so it cannot install updates' });
    expect(host.querySelector('[role="alert"]')?.textContent).toBe('Update failed: this build has no update key, so it cannot install updates');
    expect(host.querySelector('button')?.textContent).toBe('Update and restart');
  });

  it('names the running version, or the page’s own until the shell has told it', () => {
    show({ installed: null });
    expect(host.textContent).toContain("You're on Quorvane 1.6.0");
    show({ installed: '1.6.2' });
    expect(host.textContent).toContain("You're on Quorvane 1.6.2");
  });
});
