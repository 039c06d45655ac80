// Sealing and opening a 20 MiB attachment in the real program, through the built file-sealing
// worker the page starts for a large file (its pages on the program's own scheme, under its
// content security policy): the time each takes and the page's longest stall meanwhile (aim: no
// stall over 50 ms). What the worker sealed is also opened on the page with WebKit's AES-GCM, so
// the format is checked in the engine that ships. The page is also left idle as long as the seal
// took: on a loaded machine its longest stall is the floor under the others. Beside it, small files
// sealed on the page and in a worker, which is where the page stops sealing on its own thread.
// Medians of BENCH_RUNS runs.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { expect, it } from 'vitest';
import { frameDrawn } from '../../tests/e2e/find';
import { EXE, freshPlainHome, inPage, startProgram } from '../../tests/e2e/harness';
import { median } from '../runHelpers';
import { SEAL_SIZE, reportSealRuns, type SealRun, type Timed } from './fileSealFigures';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const SMALL_SIZES = [16 * 1024, 64 * 1024, 256 * 1024, 1024 * 1024];

interface Run extends SealRun {
  readonly openedOnPage: boolean;
  readonly small: readonly { readonly size: number; readonly page: Timed; readonly worker: Timed }[];
}

it.skipIf(!EXE)('seals and opens a 20 MiB attachment in the real program', { timeout: 600_000 }, async () => {
  const p = await startProgram(freshPlainHome());
  const runs: Run[] = [];
  try {
    await frameDrawn(p.driver);
    for (let i = 0; i < RUNS; i++) {
      runs.push(
        await inPage<Run>(
          p.driver,
          `const size = ${SEAL_SIZE}, smallSizes = ${JSON.stringify(SMALL_SIZES)};
           // The worker is a module of its own among the built assets; the page's modules name it.
           const seen = new Set(), queue = [...document.querySelectorAll('script[src], link[rel=modulepreload]')].map((e) => e.src || e.href);
           let workerUrl = null;
           while (queue.length && !workerUrl) {
             const src = queue.shift(); if (seen.has(src)) continue; seen.add(src);
             const text = await (await fetch(src)).text();
             const m = text.match(/fileSeal\\.worker-[\\w-]+\\.js/); if (m) { workerUrl = new URL('/assets/' + m[0], location.href).href; break; }
             for (const [, name] of text.matchAll(/["'\`](?:\\.\\/|\\/assets\\/)([\\w.-]+\\.js)["'\`]/g)) queue.push(new URL('/assets/' + name, location.href).href);
           }
           if (!workerUrl) throw new Error('no file-sealing worker among the page modules');
           const stall = async (work) => { let last = performance.now(), longest = 0, on = true; const tick = () => { const t = performance.now(); longest = Math.max(longest, t - last); last = t; if (on) setTimeout(tick, 0); }; setTimeout(tick, 0); const t0 = performance.now(); const value = await work(); on = false; return { value, ms: performance.now() - t0, stallMs: Math.max(longest, performance.now() - last) }; };
           const noise = (n) => { const b = new Uint8Array(n); for (let at = 0; at < n; at += 65536) crypto.getRandomValues(b.subarray(at, Math.min(n, at + 65536))); return b; };
           const inWorker = (request, bytes) => new Promise((ok, no) => { const w = new Worker(workerUrl, { type: 'module' }); w.onmessage = (e) => { w.terminate(); e.data.ok ? ok(e.data) : no(new Error(e.data.name + ': ' + e.data.message)); }; w.onerror = (e) => { w.terminate(); no(new Error('worker error ' + (e.message || ''))); }; w.postMessage(request, [bytes.buffer]); });
           const pageSeal = async (bytes) => { const key = await crypto.subtle.importKey('raw', crypto.getRandomValues(new Uint8Array(32)), 'AES-GCM', false, ['encrypt']); return crypto.subtle.encrypt({ name: 'AES-GCM', iv: crypto.getRandomValues(new Uint8Array(12)), additionalData: new TextEncoder().encode('quorvane.file.v1:AAAAAAAAAAAAAAAAAAAAAA') }, key, bytes); };
           const b64 = (s) => Uint8Array.from(atob(s.replace(/-/g, '+').replace(/_/g, '/') + '='.repeat((4 - (s.length % 4)) % 4)), (c) => c.charCodeAt(0));
           const id = 'bench' + 'A'.repeat(17);
           const bytes = noise(size), given = bytes.slice();
           const seal = await stall(() => inWorker({ op: 'seal', id, bytes: given }, given));
           const sealed = seal.value.bytes, keepSealed = sealed.slice();
           const open = await stall(() => inWorker({ op: 'open', id, key: seal.value.key, sealed }, sealed));
           const same = (a, b) => a.length === b.length && a.every((x, i) => x === b[i]);
           const key = await crypto.subtle.importKey('raw', b64(seal.value.key), 'AES-GCM', false, ['decrypt']);
           const onPage = new Uint8Array(await crypto.subtle.decrypt({ name: 'AES-GCM', iv: keepSealed.subarray(0, 12), additionalData: new TextEncoder().encode('quorvane.file.v1:' + id) }, key, keepSealed.subarray(12)));
           const idle = await stall(() => new Promise((done) => setTimeout(done, seal.ms)));
           const small = [];
           for (const n of smallSizes) {
             const page = await stall(() => pageSeal(noise(n)));
             const b = noise(n);
             const worker = await stall(() => inWorker({ op: 'seal', id, bytes: b }, b));
             small.push({ size: n, page: { ms: page.ms, stallMs: page.stallMs }, worker: { ms: worker.ms, stallMs: worker.stallMs } });
           }
           return { seal: { ms: seal.ms, stallMs: seal.stallMs }, open: { ms: open.ms, stallMs: open.stallMs }, idle: { ms: idle.ms, stallMs: idle.stallMs }, sameBack: same(open.value.bytes, bytes), openedOnPage: same(onPage, bytes), small };`,
        ),
      );
      expect(runs.at(-1)!).toMatchObject({ sameBack: true, openedOnPage: true });
    }
  } finally {
    await p.stop();
  }
  reportSealRuns(runs, 'program-file-seal');
  const small = SMALL_SIZES.map((size, i) => {
    const fig = (side: 'page' | 'worker', f: keyof Timed) => Math.round(median(runs.map((r) => r.small[i]![side][f])) * 10) / 10;
    return { kib: size / 1024, pageMs: fig('page', 'ms'), pageStallMs: fig('page', 'stallMs'), workerMs: fig('worker', 'ms'), workerStallMs: fig('worker', 'stallMs') };
  });
  mkdirSync(resolve(import.meta.dirname, '../results'), { recursive: true });
  writeFileSync(resolve(import.meta.dirname, '../results/program-file-seal-small.json'), JSON.stringify(small, null, 2));
  console.log(JSON.stringify(small, null, 2));
});
