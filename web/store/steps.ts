// Long work on the page's thread written as steps (a generator that yields between them), run at
// once or in short turns.
import { runSteps, type Steps } from '../model';

export { runSteps };
export type { Steps };

/** Longest turn the steps keep the page's thread before letting others run. */
const TURN_MS = 8;

/** Resolves after a timer: a turn that needs nothing of another process to come round. */
export function nextTimer(): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, 0));
}

/** Whether the page draws frames: it has them and is in sight. */
function drawing(): boolean {
  return typeof requestAnimationFrame === 'function' && typeof document !== 'undefined' && document.visibilityState !== 'hidden';
}

/** Resolves in a task after the next frame, or 50 ms on where frames stop coming. */
function frameThenTask(): Promise<void> {
  return new Promise((resolve) => {
    const timer = setTimeout(resolve, 50);
    requestAnimationFrame(() => setTimeout(() => (clearTimeout(timer), resolve()), 0));
  });
}

/** Resolves once the page has had a chance to draw: after the next frame, or at once where nothing is drawn. */
export function nextFrame(): Promise<void> {
  return drawing() ? frameThenTask() : Promise.resolve();
}

/** Resolves in a later task: after the next frame where the page draws, after a timer where it does not. */
export function turnAfterFrame(): Promise<void> {
  return drawing() ? frameThenTask() : nextTimer();
}

/** Resolves in a later task: unlike timers, not held back to 4 ms after a few in a row. */
export function nextTask(): Promise<void> {
  if (typeof MessageChannel !== 'function') return nextTimer();
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resolve();
    };
    channel.port2.postMessage(null);
  });
}

/** Steps that end early, with null, once `live` says their answer is no longer wanted. */
export function* whileLive<T>(steps: Steps<T>, live: () => boolean): Steps<T | null> {
  for (;;) {
    if (!live()) return null;
    const next = steps.next();
    if (next.done) return next.value;
    yield;
  }
}

export async function runStepsInTurns<T>(steps: Steps<T>, turnMs = TURN_MS, pause: () => Promise<void> = nextTask): Promise<T> {
  let start = performance.now();
  for (;;) {
    const next = steps.next();
    if (next.done) return next.value;
    if (performance.now() - start >= turnMs) {
      await pause();
      start = performance.now();
    }
  }
}

/** `runStepsInTurns` from a later task: the turn that asks for the work goes on with its own first. */
export async function runStepsLater<T>(steps: Steps<T>, turnMs = TURN_MS, pause: () => Promise<void> = nextTask): Promise<T> {
  await pause();
  return runStepsInTurns(steps, turnMs, pause);
}
