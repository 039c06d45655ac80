// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { formatClock } from './focusStats';
import { createFocusTimer, readFocusSnapshot, type FocusPhase, type FocusSessionRecord, type FocusSettings, type FocusTimerSnapshot, type SavedFocusTimer } from './focusTimer';

const MIN = 60_000;

/** A timer on a hand-moved clock that keeps what it records and saves. */
function rig(settings: Partial<FocusSettings> = {}, initial: SavedFocusTimer | null = null) {
  let clock = 1_000_000;
  const sessions: FocusSessionRecord[] = [];
  const saves: FocusTimerSnapshot[] = [];
  const timer = createFocusTimer({ now: () => clock, initial, settings, onPhaseEnd: (s) => sessions.push(s), persist: (s) => saves.push(s) });
  const advance = (ms: number) => {
    clock += ms;
    timer.getState().tick();
  };
  return { timer, sessions, saves, advance, now: () => clock, s: () => timer.getState() };
}

describe('focus timer phases', () => {
  it('four completed focus phases give short, short, short, long; after the long break the count is 0', () => {
    const r = rig({ autoStartBreaks: true, autoStartFocus: true });
    r.s().start();
    const seen: string[] = [];
    for (let i = 0; i < 8; i++) {
      r.advance(r.s().remaining());
      seen.push(`${r.s().phase}:${r.s().cycleCount}`);
    }
    expect(seen).toEqual(['short_break:1', 'focus:1', 'short_break:2', 'focus:2', 'short_break:3', 'focus:3', 'long_break:4', 'focus:0']);
    expect(r.sessions.map((s) => [s.kind, s.completed])).toEqual(['focus', 'short_break', 'focus', 'short_break', 'focus', 'short_break', 'focus', 'long_break'].map((k) => [k, true]));
  });

  it('auto-start follows the settings: breaks start on their own, focus waits', () => {
    const r = rig();
    r.s().start('task-1');
    r.advance(25 * MIN);
    expect(r.s()).toMatchObject({ phase: 'short_break', status: 'running' });
    r.advance(5 * MIN);
    expect(r.s()).toMatchObject({ phase: 'focus', status: 'idle', remainingMs: 25 * MIN });
    expect(r.sessions[0]).toMatchObject({ taskId: 'task-1', kind: 'focus', plannedMinutes: 25, completed: true });
    expect(r.sessions[1]).toMatchObject({ taskId: null, kind: 'short_break' });
  });

  it('stopping after 20 s records nothing; after 10 minutes an incomplete session', () => {
    const early = rig();
    early.s().start();
    early.advance(20_000);
    early.s().stop();
    expect(early.sessions).toEqual([]);
    expect(early.s()).toMatchObject({ phase: 'short_break', status: 'idle', cycleCount: 1 });

    const later = rig();
    later.s().start();
    const started = later.now();
    later.advance(10 * MIN);
    later.s().stop();
    expect(later.sessions).toEqual([{ taskId: null, kind: 'focus', startedAt: started, endedAt: started + 10 * MIN, plannedMinutes: 25, completed: false }]);
    expect(later.s().status).toBe('idle');
  });

  it('skip and reset never record', () => {
    const r = rig();
    r.s().start();
    r.advance(10 * MIN);
    r.s().reset();
    expect(r.s()).toMatchObject({ phase: 'focus', status: 'idle', remainingMs: 25 * MIN });
    r.s().start();
    r.advance(10 * MIN);
    r.s().skip();
    expect(r.s()).toMatchObject({ phase: 'short_break', status: 'idle', cycleCount: 1 });
    expect(r.sessions).toEqual([]);
  });

  it('pause and resume continue from the time left; the session starts at the first start', () => {
    const r = rig();
    r.s().start();
    const first = r.now();
    r.advance(25 * MIN - (12 * MIN + 34_000));
    r.s().pause();
    expect(formatClock(r.s().remaining())).toBe('12:34');
    r.advance(5 * MIN);
    expect(formatClock(r.s().remaining())).toBe('12:34');
    r.s().resume();
    r.advance(12 * MIN + 34_000);
    expect(r.sessions[0]).toMatchObject({ startedAt: first, completed: true });
  });

  it('strict mode holds a running focus phase but not a break', () => {
    const r = rig({ strict: true });
    r.s().start();
    r.advance(MIN);
    for (const op of ['pause', 'stop', 'skip', 'reset'] as const) r.s()[op]();
    r.s().setPhase('long_break');
    expect(r.s()).toMatchObject({ phase: 'focus', status: 'running', locked: expect.any(Function) });
    expect(r.s().locked()).toBe(true);
    r.advance(24 * MIN);
    expect(r.s().phase).toBe('short_break');
    r.s().pause();
    expect(r.s().status).toBe('paused');
  });

  it.each<[string, number]>([
    ['shorter', 5],
    ['longer', 60],
  ])('a focus length made %s while a phase runs leaves that phase as it was started', (_, minutes) => {
    const r = rig();
    r.s().start();
    const started = r.now();
    r.advance(20 * MIN);
    r.s().updateSettings({ focusMinutes: minutes });
    expect(r.s().remaining()).toBe(5 * MIN);
    expect(r.s().progress()).toBeCloseTo(0.8);
    r.advance(5 * MIN);
    expect(r.sessions).toEqual([{ taskId: null, kind: 'focus', startedAt: started, endedAt: started + 25 * MIN, plannedMinutes: 25, completed: true }]);
    // The next focus phase takes the new length.
    r.advance(5 * MIN);
    expect(r.s()).toMatchObject({ phase: 'focus', remainingMs: minutes * MIN });
  });

  it('a length changed during a pause, then a stop, records the time focused under the old length', () => {
    const r = rig();
    r.s().start();
    r.advance(20 * MIN);
    r.s().pause();
    r.s().updateSettings({ focusMinutes: 5 });
    r.s().stop();
    expect(r.sessions).toMatchObject([{ plannedMinutes: 25, completed: false }]);
    expect(r.sessions[0]!.endedAt - r.sessions[0]!.startedAt).toBe(20 * MIN);
  });

  it.each<[string, 'end' | 'stop', number]>([
    ['run to its end', 'end', 25],
    ['stopped', 'stop', 15],
  ])('time spent paused is not recorded as focus: a phase %s', (_, how, focused) => {
    const r = rig();
    r.s().start();
    const started = r.now();
    r.advance(10 * MIN);
    r.s().pause();
    r.advance(60 * MIN);
    r.s().resume();
    r.advance(5 * MIN);
    if (how === 'end') r.advance(r.s().remaining());
    else r.s().stop();
    expect(r.sessions).toHaveLength(1);
    expect(r.sessions[0]).toMatchObject({ startedAt: started, endedAt: started + focused * MIN, completed: how === 'end' });
  });

  it('a new focus length applies from the next phase while one runs, at once while idle', () => {
    const r = rig();
    r.s().start();
    r.s().updateSettings({ focusMinutes: 50 });
    expect(r.s().remaining()).toBe(25 * MIN);
    r.s().reset();
    expect(r.s().remainingMs).toBe(50 * MIN);
    r.s().updateSettings({ focusMinutes: 30 });
    expect(r.s().remainingMs).toBe(30 * MIN);
  });
});

describe('sleeping through the end of a phase', () => {
  it('records the phase at its planned end and starts the next one at the waking tick', () => {
    const r = rig();
    r.s().start();
    const started = r.now();
    r.advance(8 * 60 * MIN);
    expect(r.sessions).toEqual([{ taskId: null, kind: 'focus', startedAt: started, endedAt: started + 25 * MIN, plannedMinutes: 25, completed: true }]);
    expect(r.s()).toMatchObject({ phase: 'short_break', status: 'running', phaseStartedAt: r.now(), endsAt: r.now() + 5 * MIN });
  });

  it('a pause after the end, before the tick, keeps nothing left', () => {
    const r = rig();
    r.s().start();
    const endsAt = r.s().endsAt!;
    r.s().pause(endsAt + 10 * MIN);
    expect(r.s()).toMatchObject({ status: 'paused', remainingMs: 0 });
  });

  it('ticks again at the same instant change nothing', () => {
    const r = rig();
    r.s().start();
    r.advance(25 * MIN);
    const after = r.timer.getState();
    r.s().tick(r.now());
    expect(r.timer.getState()).toBe(after);
    expect(r.sessions).toHaveLength(1);
  });
});

describe('saving and restoring', () => {
  it('saves every change but a tick that only moves the clock, and a restored running phase ends at its time', () => {
    const r = rig();
    r.s().start('t');
    r.advance(1_000);
    r.advance(1_000);
    expect(r.saves).toHaveLength(1);
    const again = rig({ focusMinutes: 50 }, r.saves[0]!);
    expect(again.s()).toMatchObject({ status: 'running', taskId: 't' });
    again.advance(25 * MIN);
    expect(again.sessions).toMatchObject([{ plannedMinutes: 25, completed: true }]);
  });

  // Saved by a version before the phase kept its own length: no `phaseMs`. Started 3 minutes
  // before the restore, with lengths that differ from the defaults.
  it.each<[FocusPhase, number]>([
    ['focus', 40],
    ['short_break', 7],
    ['long_break', 20],
  ])('a running %s phase saved without its length runs its %d minutes to the saved end', (phase, minutes) => {
    const settings = { focusMinutes: 40, shortBreakMinutes: 7, longBreakMinutes: 20, autoStartBreaks: false };
    const startedAt = 1_000_000 - 3 * MIN;
    const saved = { version: 1, phase, status: 'running', taskId: 't', remainingMs: minutes * MIN, endsAt: startedAt + minutes * MIN, phaseStartedAt: startedAt, cycleCount: 1, settings };
    for (const initial of [readFocusSnapshot(JSON.parse(JSON.stringify(saved))), saved as SavedFocusTimer]) {
      const r = rig({}, initial);
      expect(r.s().phaseDurationMs()).toBe(minutes * MIN);
      expect(r.s().progress()).toBeCloseTo(3 / minutes);
      r.advance((minutes - 3) * MIN - 1);
      expect(r.s()).toMatchObject({ phase, status: 'running' });
      r.advance(1);
      expect(r.sessions).toEqual([{ taskId: phase === 'focus' ? 't' : null, kind: phase, startedAt, endedAt: startedAt + minutes * MIN, plannedMinutes: minutes, completed: true }]);
      expect(r.saves.at(-1)?.phaseMs).toBe(r.s().phaseDurationMs());
    }
  });

  it.each<[string, unknown]>([
    ['another version', { version: 2 }],
    ['not an object', 'running'],
    ['unknown phase', { phase: 'nap' }],
    ['running without an end', { status: 'running', endsAt: null }],
    ['a time that is text', { remainingMs: '60000' }],
    ['a negative cycle count', { cycleCount: -1 }],
    ['a setting of the wrong kind', { settings: { focusMinutes: 'long' } }],
    ['an unknown background sound', { settings: { ambient: 'rain' } }],
  ])('a saved timer with %s is unreadable', (_, patch) => {
    const base = { version: 1, phase: 'focus', status: 'idle', taskId: null, remainingMs: 60_000, endsAt: null, phaseStartedAt: null, cycleCount: 0, settings: {} };
    expect(readFocusSnapshot(typeof patch === 'object' ? { ...base, ...patch } : patch)).toBeNull();
    expect(readFocusSnapshot(base)).not.toBeNull();
  });
});

describe('formatClock', () => {
  it.each<[number, string]>([
    [59_001, '1:00'],
    [0, '0:00'],
    [-5_000, '0:00'],
    [25 * MIN, '25:00'],
    [61_000, '1:01'],
  ])('%d ms is %s', (ms, text) => {
    expect(formatClock(ms)).toBe(text);
  });
});
