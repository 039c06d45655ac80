// Reading a Chromium trace taken with the CPU profiler on: its events, the profiler's samples and
// the time each function took over a stretch of them.
import type { CDPSession } from 'playwright-core';

export interface TraceEvent {
  readonly name: string;
  readonly cat: string;
  readonly ph: string;
  readonly ts: number;
  readonly dur?: number;
  readonly pid: number;
  readonly tid: number;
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

/** Gives the time by function of the profile's samples from `from` to `to` (trace microseconds). */
export function profileOf(events: readonly TraceEvent[]): (from: number, to: number) => FunctionTimes {
  const nodes = new Map<number, ProfileNode>();
  const samples: { ts: number; node: number }[] = [];
  let ts = events.find((e) => e.name === 'Profile')?.args?.data?.startTime ?? 0;
  for (const e of events) {
    if (e.name !== 'ProfileChunk') continue;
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
