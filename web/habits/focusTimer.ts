import { createStore, type StoreApi } from 'zustand/vanilla';

export const FOCUS_PHASES = ['focus', 'short_break', 'long_break'] as const;
export type FocusPhase = (typeof FOCUS_PHASES)[number];
export type FocusStatus = 'idle' | 'running' | 'paused';
export const AMBIENT_SOUNDS = ['off', 'white', 'pink', 'brown'] as const;
export type AmbientSound = (typeof AMBIENT_SOUNDS)[number];

export interface FocusSettings {
  readonly focusMinutes: number;
  readonly shortBreakMinutes: number;
  readonly longBreakMinutes: number;
  readonly longBreakEvery: number;
  readonly autoStartBreaks: boolean;
  readonly autoStartFocus: boolean;
  readonly sound: boolean;
  readonly strict: boolean;
  readonly ambient: AmbientSound;
  readonly ringUntilBack: boolean;
}

export const DEFAULT_FOCUS_SETTINGS: FocusSettings = Object.freeze({
  focusMinutes: 25,
  shortBreakMinutes: 5,
  longBreakMinutes: 15,
  longBreakEvery: 4,
  autoStartBreaks: true,
  autoStartFocus: false,
  sound: true,
  strict: false,
  ambient: 'off',
  ringUntilBack: false,
});

export interface FocusTimerSnapshot {
  readonly version: 1;
  readonly phase: FocusPhase;
  readonly status: FocusStatus;
  readonly taskId: string | null;
  readonly remainingMs: number;
  /**
   * The length of the current phase, fixed when it was set up: a settings change while it runs
   * applies from the next phase, so what this one records cannot move under it.
   */
  readonly phaseMs: number;
  readonly endsAt: number | null;
  readonly phaseStartedAt: number | null;
  readonly cycleCount: number;
  readonly settings: FocusSettings;
}

/**
 * A timer as it was saved. Versions before the running phase kept its own length wrote no
 * `phaseMs`; such a phase takes its length from the settings it is restored with.
 */
export type SavedFocusTimer = Omit<FocusTimerSnapshot, 'phaseMs'> & { readonly phaseMs?: number };

/** A finished phase as the store records it. */
export interface FocusSessionRecord {
  readonly taskId: string | null;
  readonly kind: FocusPhase;
  readonly startedAt: number;
  readonly endedAt: number;
  readonly plannedMinutes: number;
  readonly completed: boolean;
}

/** Phases shorter than this are not worth a record. */
export const SHORTEST_RECORDED_MS = 30_000;

export interface FocusTimerOperations {
  remaining(): number;
  phaseDurationMs(phase?: FocusPhase): number;
  progress(): number;
  locked(): boolean;
  start(taskId?: string | null, at?: number): void;
  pause(at?: number): void;
  resume(at?: number): void;
  toggle(): void;
  stop(): void;
  skip(): void;
  reset(): void;
  setTask(taskId: string | null): void;
  setPhase(phase: FocusPhase): void;
  updateSettings(patch: Partial<FocusSettings>): void;
  tick(at?: number): void;
  toSnapshot(): FocusTimerSnapshot;
}

export type FocusTimerState = Omit<FocusTimerSnapshot, 'version'> & { readonly now: number } & FocusTimerOperations;
export type FocusTimer = StoreApi<FocusTimerState>;

export interface FocusTimerOptions {
  readonly now?: () => number;
  readonly initial?: SavedFocusTimer | null;
  readonly settings?: Partial<FocusSettings>;
  readonly onPhaseEnd?: (session: FocusSessionRecord, completed: boolean) => void;
  readonly persist?: (snapshot: FocusTimerSnapshot) => void;
}

const MINUTE_MS = 60_000;

type Fields = Omit<FocusTimerState, keyof FocusTimerOperations>;

function durationOf(settings: FocusSettings, phase: FocusPhase): number {
  const minutes = phase === 'focus' ? settings.focusMinutes : phase === 'short_break' ? settings.shortBreakMinutes : settings.longBreakMinutes;
  return minutes * MINUTE_MS;
}

/** The phase after `phase` and the cycle count that goes with it. */
export function nextPhase(phase: FocusPhase, cycleCount: number, settings: FocusSettings): { phase: FocusPhase; cycleCount: number } {
  if (phase === 'focus') {
    const cycles = cycleCount + 1;
    return { phase: cycles % Math.max(1, settings.longBreakEvery) === 0 ? 'long_break' : 'short_break', cycleCount: cycles };
  }
  return { phase: 'focus', cycleCount: phase === 'long_break' ? 0 : cycleCount };
}

function snapshotOf(s: Omit<Fields, 'now'>): FocusTimerSnapshot {
  return {
    version: 1,
    phase: s.phase,
    status: s.status,
    taskId: s.taskId,
    remainingMs: s.remainingMs,
    phaseMs: s.phaseMs,
    endsAt: s.endsAt,
    phaseStartedAt: s.phaseStartedAt,
    cycleCount: s.cycleCount,
    settings: s.settings,
  };
}

function restoredFields(s: SavedFocusTimer, settings: FocusSettings): Omit<Fields, 'now'> {
  const { version, phaseMs, ...fields } = s;
  void version;
  return { ...fields, settings, phaseMs: phaseMs ?? durationOf(settings, s.phase) };
}

/** The focus timer: phases, pause, skip and auto-start over an injectable clock. */
export function createFocusTimer(options: FocusTimerOptions = {}): FocusTimer {
  const clock = options.now ?? Date.now;
  const initial = options.initial ?? null;
  const settings: FocusSettings = { ...DEFAULT_FOCUS_SETTINGS, ...initial?.settings, ...options.settings };
  const startNow = clock();
  const fields: Fields = initial
    ? { ...restoredFields(initial, settings), now: startNow }
    : {
        phase: 'focus',
        status: 'idle',
        taskId: null,
        remainingMs: durationOf(settings, 'focus'),
        phaseMs: durationOf(settings, 'focus'),
        endsAt: null,
        phaseStartedAt: null,
        cycleCount: 0,
        settings,
        now: startNow,
      };

  const timer = createStore<FocusTimerState>()((set, get) => {
    const remaining = (): number => {
      const s = get();
      return s.status === 'running' && s.endsAt !== null ? Math.max(0, s.endsAt - s.now) : s.remainingMs;
    };
    const locked = (): boolean => {
      const s = get();
      return s.settings.strict && s.phase === 'focus' && s.status === 'running';
    };
    const idleAt = (phase: FocusPhase, settingsNow: FocusSettings = get().settings): Partial<Fields> => ({
      phase,
      status: 'idle',
      remainingMs: durationOf(settingsNow, phase),
      phaseMs: durationOf(settingsNow, phase),
      endsAt: null,
      phaseStartedAt: null,
    });

    /**
     * Ends the current phase: records it when it lasted long enough, then moves on. `resumeAt` is
     * when an auto-started next phase begins (later than the end when the computer slept through
     * it). The record runs from the phase's first start for the time it actually ran, so a pause
     * in the middle is not counted as focus.
     */
    const endPhase = (completed: boolean, resumeAt: number): void => {
      const s = get();
      const duration = s.phaseMs;
      let session: FocusSessionRecord | null = null;
      if (s.phaseStartedAt !== null && s.status !== 'idle') {
        const spent = completed ? duration : duration - remaining();
        if (spent >= SHORTEST_RECORDED_MS) {
          session = {
            taskId: s.phase === 'focus' ? s.taskId : null,
            kind: s.phase,
            startedAt: s.phaseStartedAt,
            endedAt: s.phaseStartedAt + spent,
            plannedMinutes: Math.round(duration / MINUTE_MS),
            completed,
          };
        }
      }
      const next = nextPhase(s.phase, s.cycleCount, s.settings);
      const auto = completed && (next.phase === 'focus' ? s.settings.autoStartFocus : s.settings.autoStartBreaks);
      const nextDuration = durationOf(s.settings, next.phase);
      set({
        ...idleAt(next.phase),
        cycleCount: next.cycleCount,
        now: resumeAt,
        ...(auto ? { status: 'running', endsAt: resumeAt + nextDuration, phaseStartedAt: resumeAt } : {}),
      });
      if (session) options.onPhaseEnd?.(session, completed);
    };

    const start = (taskId?: string | null, at?: number): void => {
      if (locked()) return;
      const s = get();
      const from = at ?? clock();
      const paused = s.status === 'paused';
      const length = paused ? s.remainingMs : durationOf(s.settings, s.phase);
      set({
        status: 'running',
        endsAt: from + length,
        remainingMs: length,
        ...(paused ? {} : { phaseMs: length }),
        phaseStartedAt: paused && s.phaseStartedAt !== null ? s.phaseStartedAt : from,
        now: from,
        ...(taskId !== undefined ? { taskId } : {}),
      });
    };

    const pause = (at?: number): void => {
      const s = get();
      if (s.status !== 'running' || locked()) return;
      // A pause after the end (the tick has not come yet) keeps nothing left, never a negative time.
      const left = at !== undefined && s.endsAt !== null ? Math.max(0, s.endsAt - at) : remaining();
      set({ status: 'paused', remainingMs: left, endsAt: null, ...(at !== undefined ? { now: at } : {}) });
    };

    return {
      ...fields,
      remaining,
      locked,
      phaseDurationMs: (phase) => (phase === undefined || phase === get().phase ? get().phaseMs : durationOf(get().settings, phase)),
      progress: () => {
        const duration = get().phaseMs;
        return duration === 0 ? 1 : 1 - remaining() / duration;
      },
      start,
      pause,
      resume: (at) => {
        if (get().status === 'paused') start(undefined, at);
      },
      toggle: () => (get().status === 'running' ? pause() : start()),
      stop: () => {
        if (get().status === 'idle' || locked()) return;
        const at = clock();
        set({ now: at });
        endPhase(false, at);
      },
      skip: () => {
        if (locked()) return;
        const s = get();
        const next = nextPhase(s.phase, s.cycleCount, s.settings);
        set({ ...idleAt(next.phase), cycleCount: next.cycleCount, now: clock() });
      },
      reset: () => {
        if (locked()) return;
        set({ ...idleAt(get().phase), now: clock() });
      },
      setTask: (taskId) => set({ taskId }),
      setPhase: (phase) => {
        if (locked()) return;
        set({ ...idleAt(phase), now: clock() });
      },
      updateSettings: (patch) => {
        const s = get();
        const merged: FocusSettings = { ...s.settings, ...patch };
        set(s.status === 'idle' ? { settings: merged, remainingMs: durationOf(merged, s.phase), phaseMs: durationOf(merged, s.phase) } : { settings: merged });
      },
      tick: (at) => {
        const s = get();
        const when = at ?? clock();
        if (s.status === 'running' && s.endsAt !== null && when >= s.endsAt) {
          // Recorded at its planned end, even when the computer slept through it.
          set({ now: s.endsAt });
          endPhase(true, when);
        } else if (when !== s.now) {
          set({ now: when });
        }
      },
      toSnapshot: () => snapshotOf(get()),
    };
  });

  if (options.persist) {
    const persist = options.persist;
    let saved = JSON.stringify(snapshotOf(timer.getState()));
    timer.subscribe((state) => {
      const snapshot = snapshotOf(state);
      const text = JSON.stringify(snapshot);
      if (text === saved) return; // only the clock moved
      saved = text;
      persist(snapshot);
    });
  }
  return timer;
}

function finite(value: unknown): value is number {
  return typeof value === 'number' && Number.isFinite(value);
}

function readSettings(raw: unknown): Partial<FocusSettings> | null {
  if (raw === undefined) return {};
  if (typeof raw !== 'object' || raw === null || Array.isArray(raw)) return null;
  const r = raw as Record<string, unknown>;
  const out: Record<string, unknown> = {};
  for (const key of Object.keys(DEFAULT_FOCUS_SETTINGS) as (keyof FocusSettings)[]) {
    const value = r[key];
    if (value === undefined) continue;
    const wanted = DEFAULT_FOCUS_SETTINGS[key];
    if (key === 'ambient') {
      if (!(AMBIENT_SOUNDS as readonly unknown[]).includes(value)) return null;
    } else if (typeof wanted === 'boolean') {
      if (typeof value !== 'boolean') return null;
    } else if (!finite(value) || value <= 0) {
      return null;
    }
    out[key] = value;
  }
  return out as Partial<FocusSettings>;
}

/**
 * A saved timer, or null when it cannot be used: another version, or any field of the wrong
 * kind. A half-valid timer would otherwise tick with NaN times or an unknown phase.
 */
export function readFocusSnapshot(raw: unknown): SavedFocusTimer | null {
  if (typeof raw !== 'object' || raw === null || Array.isArray(raw)) return null;
  const r = raw as Record<string, unknown>;
  if (r.version !== 1) return null;
  if (!(FOCUS_PHASES as readonly unknown[]).includes(r.phase)) return null;
  if (r.status !== 'idle' && r.status !== 'running' && r.status !== 'paused') return null;
  if (r.taskId !== null && typeof r.taskId !== 'string') return null;
  if (!finite(r.remainingMs) || r.remainingMs < 0) return null;
  if (r.endsAt !== null && !finite(r.endsAt)) return null;
  if (r.phaseStartedAt !== null && !finite(r.phaseStartedAt)) return null;
  if (r.status === 'running' && r.endsAt === null) return null;
  if (!finite(r.cycleCount) || !Number.isInteger(r.cycleCount) || r.cycleCount < 0) return null;
  const settings = readSettings(r.settings);
  if (!settings) return null;
  return {
    version: 1,
    phase: r.phase as FocusPhase,
    status: r.status,
    taskId: r.taskId,
    remainingMs: r.remainingMs,
    // Left out when missing or unusable: the timer then takes it from the settings it restores.
    ...(finite(r.phaseMs) && r.phaseMs > 0 ? { phaseMs: r.phaseMs } : {}),
    endsAt: r.endsAt as number | null,
    phaseStartedAt: r.phaseStartedAt as number | null,
    cycleCount: r.cycleCount,
    settings: { ...DEFAULT_FOCUS_SETTINGS, ...settings },
  };
}
