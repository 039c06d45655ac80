// Keystroke to chips for the quick-add window through the real bridge: with 10,000 tasks and 200
// lists stored, each prefix of a sentence goes out as the window's "preview" command, through the
// shell to the main page, which reads it and sends the chips back through the shell to every page.
// The main page's clock times each round from sending the text to the chips' arrival, and, for the
// bridge's share, two plain events sent one after the other (the same two trips without the reading).
// Medians and the worst over BENCH_RUNS runs, as shares of one 60 Hz frame (16.7 ms).
import { expect, it } from 'vitest';
import { EXE, freshPlainHome, inPage, startProgram } from '../tests/e2e/harness';
import { opened } from '../tests/e2e/processKit';
import { storeListsAndTasks } from './listsAndTasks';
import { keepResult } from './runHelpers';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const FRAME_MS = 1000 / 60;
const SENTENCE = 'Call mum tomorrow 5pm #family ~List 17 !2';

const sorted = (xs: readonly number[]) => [...xs].sort((a, b) => a - b);

it.skipIf(!EXE)('quick-add keystroke to chips through the bridge with 10,000 tasks and 200 lists', { timeout: 600_000 }, async () => {
  const p = await startProgram(freshPlainHome());
  const rounds: number[] = [];
  const bridgeOnly: number[] = [];
  try {
    const d = p.driver;
    await opened(p);
    await storeListsAndTasks(d);
    await opened(p);
    // The shortcut is pressed well after start-up, once the page's first views are worked out.
    await new Promise((r) => setTimeout(r, 5000));
    for (let run = 0; run < RUNS; run++) {
      const typed = await inPage<{ ms: number[]; bridge: number[]; chips: number }>(
        d,
        `const bridge = window.__QUORVANE__;
         const text = ${JSON.stringify(SENTENCE)};
         let waiting = null;
         const arrive = (payload) => {
           if (waiting && payload.seq === waiting.seq) waiting.done(payload);
         };
         const stops = [bridge.listen('quickadd:preview', arrive), bridge.listen('bench:echo', arrive)];
         const trip = async (seq) => {
           const back = new Promise((done) => (waiting = { seq, done }));
           await bridge.invoke('plugin:event|emit', { event: 'bench:echo', payload: { seq } });
           return back;
         };
         // The window says it is ready as it opens; the first key follows a moment later.
         await bridge.invoke('plugin:event|emit', { event: 'quickadd:cmd', payload: { kind: 'ready' } });
         await new Promise((r) => setTimeout(r, 300));
         const ms = [], plain = [];
         let last = null;
         for (let i = 1; i <= text.length; i++) {
           const seq = ${run} * 1000 + i;
           const arrived = new Promise((done) => (waiting = { seq, done }));
           const t0 = performance.now();
           await bridge.invoke('plugin:event|emit', { event: 'quickadd:cmd', payload: { kind: 'preview', seq, text: text.slice(0, i) } });
           last = await arrived;
           ms.push(performance.now() - t0);
           const t1 = performance.now();
           await trip(-seq);
           await trip(-seq - 0.5);
           plain.push(performance.now() - t1);
         }
         stops.forEach((stop) => stop());
         return { ms, bridge: plain, chips: last.chips.length };`,
      );
      // Date, tag, list and priority.
      expect(typed.chips).toBe(4);
      rounds.push(...typed.ms);
      bridgeOnly.push(...typed.bridge);
    }
  } finally {
    await p.stop();
  }
  const share = (ms: number) => Math.round((ms / FRAME_MS) * 100) / 100;
  // The first round also builds the parser's rule tables, once per page.
  const warm = sorted(rounds.slice(1));
  const result = {
    keystrokes: rounds.length,
    firstKeystrokeFrames: share(rounds[0]!),
    medianFrames: share(warm[Math.floor(warm.length / 2)]!),
    p95Frames: share(warm[Math.floor(warm.length * 0.95)]!),
    worstFrames: share(warm.at(-1)!),
    bridgeOnlyMedianFrames: share(sorted(bridgeOnly)[Math.floor(bridgeOnly.length / 2)]!),
  };
  keepResult('quickAddPreview.json', result);
  console.log(result);
});
