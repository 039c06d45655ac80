// The figures of the large-file sealing benchmarks: medians of the runs, written to bench/results.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { median } from '../runHelpers';

export interface Timed {
  readonly ms: number;
  readonly stallMs: number;
}

/**
 * One run: sealing, then opening what was sealed, and whether the same bytes came back; `idle` is
 * the page left alone as long as the seal took, the stall the machine's own load makes.
 */
export interface SealRun {
  readonly seal: Timed;
  readonly open: Timed;
  readonly idle: Timed;
  readonly sameBack: boolean;
}

export const SEAL_SIZE = 20 * 1024 * 1024;

/** Writes the medians of `runs` to bench/results/`name`.json and prints them. */
export function reportSealRuns(runs: readonly SealRun[], name: string): void {
  const fig = (step: 'seal' | 'open' | 'idle', f: keyof Timed) => Math.round(median(runs.map((r) => r[step][f])) * 10) / 10;
  const result = {
    runs: runs.length,
    sealMs: fig('seal', 'ms'),
    sealStallMs: fig('seal', 'stallMs'),
    openMs: fig('open', 'ms'),
    openStallMs: fig('open', 'stallMs'),
    idleStallMs: fig('idle', 'stallMs'),
  };
  mkdirSync(resolve(import.meta.dirname, '../results'), { recursive: true });
  writeFileSync(resolve(import.meta.dirname, `../results/${name}.json`), JSON.stringify(result, null, 2));
  console.log(JSON.stringify(result, null, 2));
}
