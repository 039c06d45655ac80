// What the timed runs share.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import type { EngineClock } from '../web/sync';

export const median = (xs: readonly number[]): number => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)]!;

/** The engine's clock without the pauses it keeps between upload pages: those are the service's rule, not work. */
export const unpaced: EngineClock = {
  now: () => Date.now(),
  sleep: async () => undefined,
  setTimer: () => null,
  clearTimer: () => undefined,
};

export async function timed(work: () => Promise<unknown>): Promise<number> {
  const start = performance.now();
  await work();
  return performance.now() - start;
}

/** Keeps a run's figures under bench/results (not committed), to be copied into the README by hand. */
export function keepResult(file: string, result: unknown): void {
  const folder = resolve(import.meta.dirname, 'results');
  mkdirSync(folder, { recursive: true });
  writeFileSync(resolve(folder, file), JSON.stringify(result, null, 2));
}
