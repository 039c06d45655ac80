// Reading a Chromium trace taken with the CPU profiler on: its events, the profiler's samples and
// the time each function took over a stretch of them.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import type { CDPSession } from 'playwright-core';

export interface TraceEvent {
  readonly name: string;
  readonly cat: string;
  readonly ph: string;
  readonly ts: number;
  readonly dur?: number;
  readonly pid: number;
  readonly tid: number;
  /** Ties a profile's chunks (written from the sampler's thread) to its `Profile` event. */
  readonly id?: string;
  readonly args?: { readonly name?: string; readonly data?: ProfileData };
}

interface ProfileNode {
  readonly id: number;
  readonly parent?: number;
  readonly callFrame: { readonly functionName: string; readonly url?: string; readonly lineNumber: number };
}

interface ProfileData {
  readonly startTime?: number;
  readonly cpuProfile?: { readonly nodes?: readonly ProfileNode[]; readonly samples?: readonly number[] };
  readonly timeDeltas?: readonly number[];
}

/** The categories of a timeline with the page's marks and the sampled CPU profile. */
export const PROFILED_TIMELINE = ['toplevel', 'disabled-by-default-devtools.timeline', 'blink.user_timing', 'disabled-by-default-v8.cpu_profiler'];

/** Traces what `work` sets off with `categories` and gives the trace's events. */
export async function traced(cdp: CDPSession, categories: readonly string[], work: () => Promise<void>): Promise<TraceEvent[]> {
  const events: TraceEvent[] = [];
  const collect = (e: { value: unknown }) => events.push(...(e.value as TraceEvent[]));
  cdp.on('Tracing.dataCollected', collect);
  const complete = new Promise((done) => cdp.once('Tracing.tracingComplete', done));
  await cdp.send('Tracing.start', { transferMode: 'ReportEvents', traceConfig: { includedCategories: [...categories] } });
  await work();
  await cdp.send('Tracing.end');
  await complete;
  cdp.off('Tracing.dataCollected', collect);
  return events;
}

export const round = (ms: number) => Math.round(ms * 10) / 10;

/** The `n` largest entries, in milliseconds from microseconds. */
export function largest(by: ReadonlyMap<string, number>, n: number): Record<string, number> {
  return Object.fromEntries(
    [...by]
      .sort((a, b) => b[1] - a[1])
      .slice(0, n)
      .map(([name, us]) => [name, round(us / 1000)]),
  );
}

export interface FunctionTimes {
  /** Microseconds by function, counting the functions it called. */
  readonly total: Map<string, number>;
  /** Microseconds by function on its own. */
  readonly self: Map<string, number>;
}

/**
 * Gives the time by function of the profile's samples from `from` to `to` (trace microseconds).
 * Every sampled thread (a page's and each of its workers') has a profile of its own: `onThread`
 * picks the thread whose profile is read, by its `Profile` event; by default the first one.
 */
export function profileOf(events: readonly TraceEvent[], onThread: (e: TraceEvent) => boolean = () => true): (from: number, to: number) => FunctionTimes {
  const nodes = new Map<number, ProfileNode>();
  const samples: { ts: number; node: number }[] = [];
  const head = events.find((e) => e.name === 'Profile' && onThread(e));
  let ts = head?.args?.data?.startTime ?? 0;
  for (const e of events) {
    if (e.name !== 'ProfileChunk' || e.id !== head?.id) continue;
    const data = e.args?.data;
    for (const node of data?.cpuProfile?.nodes ?? []) nodes.set(node.id, node);
    const ids = data?.cpuProfile?.samples ?? [];
    ids.forEach((node, i) => samples.push({ ts: (ts += data?.timeDeltas?.[i] ?? 0), node }));
  }
  const name = (n: ProfileNode) => n.callFrame.functionName || `(anonymous) ${(n.callFrame.url ?? '').split('/').pop()}:${n.callFrame.lineNumber}`;
  return (from, to) => {
    const inside = samples.filter((s) => s.ts >= from && s.ts <= to);
    const total = new Map<string, number>();
    const self = new Map<string, number>();
    inside.forEach((s, i) => {
      const us = (inside[i + 1]?.ts ?? s.ts) - s.ts;
      const stack = new Set<string>();
      for (let n = nodes.get(s.node); n; n = n.parent === undefined ? undefined : nodes.get(n.parent)) stack.add(name(n));
      const top = nodes.get(s.node);
      if (top) self.set(name(top), (self.get(name(top)) ?? 0) + us);
      for (const f of stack) total.set(f, (total.get(f) ?? 0) + us);
    });
    return { total, self };
  };
}

/** A long task of a thread, with the functions that took its time. */
export interface LongTask {
  readonly startMs: number;
  readonly ms: number;
  /** Milliseconds by function, counting the functions it called (the largest first). */
  readonly total: Record<string, number>;
  /** Milliseconds by function on its own. */
  readonly self: Record<string, number>;
}

/**
 * The tasks of one thread (`onThread`) over `longMs` that end after `after` (trace microseconds),
 * each with its profile; `at` gives a task's start in milliseconds from a point of the caller's.
 */
export function longTasksOf(events: readonly TraceEvent[], onThread: (e: TraceEvent) => boolean, after: number, longMs: number, at: (ts: number) => number): LongTask[] {
  const profile = profileOf(events, onThread);
  return events
    .filter((e) => onThread(e) && e.ph === 'X' && e.name === 'ThreadControllerImpl::RunTask' && (e.dur ?? 0) > longMs * 1000 && e.ts + (e.dur ?? 0) > after)
    .map((task): LongTask => {
      const { total, self } = profile(task.ts, task.ts + (task.dur ?? 0));
      return { startMs: at(task.ts), ms: round((task.dur ?? 0) / 1000), total: largest(total, 40), self: largest(self, 20) };
    });
}

/** The tasks over `longMs` of the thread that made the user-timing mark `name`, after it, timed from it. */
export function longTasksAfterMark(events: readonly TraceEvent[], name: string, longMs: number): LongTask[] {
  const mark = events.find((e) => e.cat.includes('blink.user_timing') && e.name === name);
  if (!mark) return [];
  return longTasksOf(
    events,
    (e) => e.pid === mark.pid && e.tid === mark.tid,
    mark.ts,
    longMs,
    (ts) => round((ts - mark.ts) / 1000),
  );
}

/** Writes the long tasks to bench/results/`file` beside `about`, and logs the largest functions of each on its own. */
export function reportLongTasks(file: string, about: Record<string, unknown>, tasks: readonly LongTask[]): void {
  const folder = resolve(import.meta.dirname, '../results');
  mkdirSync(folder, { recursive: true });
  writeFileSync(resolve(folder, file), JSON.stringify({ ...about, tasks }, null, 2));
  console.log(
    JSON.stringify(
      tasks.map((t) => ({ startMs: t.startMs, ms: t.ms, self: Object.entries(t.self).slice(0, 8) })),
      null,
      2,
    ),
  );
}
