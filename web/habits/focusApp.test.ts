import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

// The desktop notification is the one outside effect; the chime is counted through a stand-in
// audio context.
const shown: string[] = [];
vi.mock('../desktop', () => ({
  showSystemNotification: (title: string) => {
    shown.push(title);
    return Promise.resolve(true);
  },
  requestNotificationPermission: () => Promise.resolve(null),
}));

let tones = 0;
class FakeAudioContext {
  state = 'running';
  currentTime = 0;
  destination = {};
  createOscillator() {
    tones++;
    return { type: '', frequency: { value: 0 }, connect: (n: unknown) => n, start() {}, stop() {} };
  }
  createGain() {
    return { gain: { setValueAtTime() {}, exponentialRampToValueAtTime() {}, linearRampToValueAtTime() {} }, connect: (n: unknown) => n };
  }
  resume() {
    return Promise.resolve();
  }
}
vi.stubGlobal('AudioContext', FakeAudioContext);

const { focusTimer, ringUntilBack, stopRinging } = await import('./focusApp');
const { playHabitSound } = await import('./habitSound');
const { store } = await import('../store');

beforeEach(() => {
  vi.useFakeTimers();
  shown.length = 0;
  tones = 0;
});
afterEach(() => {
  stopRinging();
  vi.useRealTimers();
});

describe('ringing until the user is back', () => {
  it('rings every 30 s, five times at most', () => {
    ringUntilBack('Focus session complete', 'body');
    vi.advanceTimersByTime(10 * 30_000);
    expect(shown).toHaveLength(5);
    expect(tones).toBe(5 * 3);
  });

  it('stops at the first key press', () => {
    ringUntilBack('Break over', 'body');
    vi.advanceTimersByTime(30_000 + 1);
    window.dispatchEvent(new KeyboardEvent('keydown', { key: 'a' }));
    vi.advanceTimersByTime(5 * 30_000);
    expect(shown).toHaveLength(1);
  });

  it('stops when the timer is started', async () => {
    const { startFocusTimer } = await import('./focusApp');
    void startFocusTimer();
    await vi.advanceTimersByTimeAsync(10);
    ringUntilBack('Break over', 'body');
    focusTimer.getState().start();
    vi.advanceTimersByTime(3 * 30_000);
    expect(shown).toHaveLength(0);
    focusTimer.getState().reset();
  });
});

describe('the habit tick sound', () => {
  it('chimes until the day is complete, and once for two ticks within 90 ms', () => {
    const habit = store.getState().addHabit({ name: 'Stretch', goal: 2 })!;
    const day = '2026-06-17';
    const tick = () => {
      playHabitSound(habit.id, day);
      store.getState().cycleHabit(habit.id, day);
      vi.advanceTimersByTime(200);
    };
    vi.spyOn(performance, 'now').mockImplementation(() => Date.now());
    tick();
    tick();
    expect(tones).toBe(2 * 2);
    tick(); // the day was complete: the tick clears it, silently
    expect(tones).toBe(4);
    playHabitSound(habit.id, day);
    playHabitSound(habit.id, day);
    expect(tones).toBe(6);
    playHabitSound('missing', day);
    expect(tones).toBe(6);
  });
});
