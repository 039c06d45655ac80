// Restoring a read backup on the page in short turns: planning and writing a hundred thousand
// records take most of a second, so both run as steps between which the page draws, with progress
// told and a cancel heard at every pause. The store changes once, at the last step; a store that
// changed meanwhile (a sync, an edit) is planned against again, since the plan was made from it.
import { runSteps, type Steps } from '../model';
import { drawnAfter, nextTask, runStepsInTurns, whenStoreHydrated, whileLive, type RestoreOutcome, type VeskStore } from '../store';
import { planRestoreInSteps, restoreCurrent, type ReadBackup, type RestorePlan } from './backup';

/** Share of the progress that planning takes; writing and preparing the views take the rest. */
const PLAN_SHARE = 0.3;

/** Tries in turns before the last one runs at once: the store keeps changing under them. */
const TRIES_IN_TURNS = 3;

export interface RestoreDone {
  readonly plan: RestorePlan;
  readonly outcome: RestoreOutcome;
}

/** Work under way in turns: its result (null once cancelled, with nothing changed), and the way to stop it. */
export interface InTurns<T> {
  readonly result: Promise<T | null>;
  cancel(): void;
}

/** How the work takes its turns: the clock of the restore, the pause between turns and a turn's length. */
export interface Turns {
  readonly now?: () => number;
  readonly pause?: () => Promise<void>;
  readonly turnMs?: number;
  /** Runs a step whose store change the views draw in a turn of their own after it. */
  readonly drawnAfter?: <T>(write: () => T) => T;
}

/** Runs steps in turns, as work under way is given to run them: null once the work is cancelled. */
type RunInTurns = <S>(steps: Steps<S>) => Promise<S | null>;

/** Runs `work`, whose steps run in turns as it is given and stop at the first pause after a cancel. */
function cancellable<T>(work: (inTurns: RunInTurns, cancelled: () => boolean) => Promise<T | null>, turns: Turns): InTurns<T> {
  let cancelled = false;
  const live = () => !cancelled;
  const inTurns: RunInTurns = (steps) => runStepsInTurns(whileLive(steps, live), turns.turnMs, turns.pause ?? nextTask);
  return { result: work(inTurns, () => cancelled), cancel: () => void (cancelled = true) };
}

/** What a restore of the backup would bring back into the whole store as it is now (see `restoreBackup`), planned in turns. */
export function planBackup(store: VeskStore, backup: ReadBackup, turns: Turns = {}): InTurns<RestorePlan> {
  const now = turns.now ?? Date.now;
  return cancellable(async (inTurns) => {
    await whenStoreHydrated(store);
    return inTurns(planRestoreInSteps(backup, restoreCurrent(store.getState()), now()));
  }, turns);
}

/** Plans the restore against the store as it is and applies it; null when the store changed meanwhile. */
export function* restoreSteps(store: VeskStore, backup: ReadBackup, now: number, progress: (fraction: number) => void): Steps<RestoreDone | null> {
  const planned = store.getState();
  const plan = yield* planRestoreInSteps(backup, restoreCurrent(planned), now, (fraction) => progress(fraction * PLAN_SHARE));
  const outcome = yield* planned.applyRestoreInSteps(plan, planned, (fraction) => progress(PLAN_SHARE + fraction * (1 - PLAN_SHARE)));
  return outcome && { plan, outcome };
}

/**
 * The steps, each run so that a store change it makes (the restore's last) is drawn in a turn of
 * its own: the turn that sets a hundred thousand records does not also draw them.
 */
function* drawnLater<T>(steps: Steps<T>, drawn: <R>(write: () => R) => R): Steps<T> {
  for (;;) {
    const next = drawn(() => steps.next());
    if (next.done) return next.value;
    yield;
  }
}

/**
 * Brings back what the backup holds and the store lacks, in turns; `progress` hears the share done.
 * Cancelling before the store is set changes nothing. The store is read whole, closed locked lists
 * included: a record the plan did not see would count as missing and be written over, and the
 * plan only ever shows counts, never the records of a closed list.
 */
export function restoreBackup(store: VeskStore, backup: ReadBackup, progress: (fraction: number) => void, turns: Turns = {}): InTurns<RestoreDone> {
  const now = turns.now ?? Date.now;
  const drawn = turns.drawnAfter ?? drawnAfter;
  const steps = () => drawnLater(restoreSteps(store, backup, now(), rising), drawn);
  // A try begun again starts its progress afresh: what is told only rises.
  let told = 0;
  const rising = (fraction: number) => {
    if (fraction <= told) return;
    told = fraction;
    progress(fraction);
  };
  return cancellable(async (inTurns, cancelled) => {
    // A store showing a first screen holds only part of its records: nothing to plan against yet.
    await whenStoreHydrated(store);
    for (let tries = 0; tries < TRIES_IN_TURNS; tries++) {
      if (cancelled()) return null;
      const done = await inTurns(steps());
      if (done) return done;
    }
    return cancelled() ? null : runSteps(steps());
  }, turns);
}
