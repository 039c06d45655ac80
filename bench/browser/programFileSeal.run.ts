// Sealing and opening a 20 MiB attachment in the real program, with WebKit's WebCrypto AES-GCM,
// the cipher the program picks for files: the time each takes and the page's longest stall
// meanwhile (aim: no stall over 50 ms). Medians of BENCH_RUNS runs.
import { expect, it } from 'vitest';
import { frameDrawn } from '../../tests/e2e/find';
import { EXE, freshPlainHome, inPage, startProgram } from '../../tests/e2e/harness';
import { SEAL_SIZE, reportSealRuns, type SealRun } from './fileSealFigures';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);

it.skipIf(!EXE)('seals and opens a 20 MiB attachment in the real program', { timeout: 600_000 }, async () => {
  const p = await startProgram(freshPlainHome());
  const runs: SealRun[] = [];
  try {
    await frameDrawn(p.driver);
    for (let i = 0; i < RUNS; i++) {
      runs.push(
        await inPage<SealRun>(
          p.driver,
          `const size = ${SEAL_SIZE};
           const stall = async (work) => { let last = performance.now(), longest = 0, on = true; const tick = () => { const t = performance.now(); longest = Math.max(longest, t - last); last = t; if (on) setTimeout(tick, 0); }; setTimeout(tick, 0); const t0 = performance.now(); const value = await work(); on = false; return { value, ms: performance.now() - t0, stallMs: Math.max(longest, performance.now() - last) }; };
           const bytes = new Uint8Array(size);
           for (let at = 0; at < size; at += 65536) crypto.getRandomValues(bytes.subarray(at, Math.min(size, at + 65536)));
           const iv = crypto.getRandomValues(new Uint8Array(12));
           const params = { name: 'AES-GCM', iv, additionalData: new TextEncoder().encode('quorvane.file.v1:bench') };
           const raw = crypto.getRandomValues(new Uint8Array(32));
           const seal = await stall(async () => new Uint8Array(await crypto.subtle.encrypt(params, await crypto.subtle.importKey('raw', raw, 'AES-GCM', false, ['encrypt']), bytes)));
           const open = await stall(async () => new Uint8Array(await crypto.subtle.decrypt(params, await crypto.subtle.importKey('raw', raw, 'AES-GCM', false, ['decrypt']), seal.value)));
           const back = open.value;
           return { seal: { ms: seal.ms, stallMs: seal.stallMs }, open: { ms: open.ms, stallMs: open.stallMs }, sameBack: back.length === size && back.every((b, i) => b === bytes[i]) };`,
        ),
      );
      expect(runs.at(-1)!.sameBack).toBe(true);
    }
  } finally {
    await p.stop();
  }
  reportSealRuns(runs, 'program-file-seal');
});
