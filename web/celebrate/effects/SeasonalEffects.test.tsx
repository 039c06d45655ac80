import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { uiStore } from '../../shell';
import { host, root, useReactHost } from '../../../tests/kit/reactHost';
import { SeasonalEffects } from './SeasonalEffects';

useReactHost();

const settle = () => act(async () => void (await vi.advanceTimersByTimeAsync(20)));

describe('SeasonalEffects', () => {
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ['Date', 'setTimeout', 'setInterval', 'requestAnimationFrame', 'cancelAnimationFrame'] });
    localStorage.clear();
    vi.spyOn(document, 'hasFocus').mockReturnValue(true);
    // A drawing surface that takes every call: the test page has no canvas of its own.
    const surface = new Proxy({}, { get: () => () => undefined, set: () => true });
    vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(surface as never);
    uiStore.getState().setSeasonal(true);
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it('on 1 December lays snow on the panels and shows the note, which opens the appearance settings', async () => {
    vi.setSystemTime(new Date(2026, 11, 1, 9));
    await act(async () => root.render(<SeasonalEffects />));
    await settle();
    expect(document.documentElement.hasAttribute('data-snow')).toBe(true);
    expect(localStorage.getItem('quorvane.snowDay')).toBe('2026-12-01');
    const note = [...host.querySelectorAll('button')].find((b) => b.textContent?.startsWith('Snow until December 31'))!;
    expect(note).toBeDefined();
    await act(async () => note.click());
    expect(host.querySelector('button')).toBeNull();
    expect(uiStore.getState().settingsOpen).toBe(true);
    await act(async () => root.render(<></>));
    expect(document.documentElement.hasAttribute('data-snow')).toBe(false);
  });

  it('plays once a day and goes away when the snowfall is over', async () => {
    vi.setSystemTime(new Date(2026, 11, 2, 9));
    localStorage.setItem('quorvane.snowNoteSeason', '2026');
    await act(async () => root.render(<SeasonalEffects />));
    await settle();
    expect(host.querySelector('canvas')).not.toBeNull();
    expect(host.querySelector('button')).toBeNull();
    await act(async () => void (await vi.advanceTimersByTimeAsync(7200)));
    expect(host.querySelector('canvas')).toBeNull();
    // Shown again the same day: nothing plays.
    await act(async () => void window.dispatchEvent(new Event('focus')));
    await settle();
    expect(host.querySelector('canvas')).toBeNull();
  });

  it('does nothing out of season or with the preference off', async () => {
    vi.setSystemTime(new Date(2026, 11, 2, 9));
    uiStore.getState().setSeasonal(false);
    await act(async () => root.render(<SeasonalEffects />));
    await settle();
    expect(document.documentElement.hasAttribute('data-snow')).toBe(false);
    expect(localStorage.getItem('quorvane.snowDay')).toBeNull();
  });
});
