// @vitest-environment node
import { webcrypto } from 'node:crypto';
import { describe, expect, it } from 'vitest';
import { newFileId, openAttachment, pageAesGcm, pickAesGcm, sealAttachment } from './fileSeal';
import { OFF_PAGE_MIN_BYTES, openFile, sealFile } from './sealWorker';
import { fakeSealWorker as fakeWorker } from './sealWorker.testkit';

const platform = pickAesGcm(webcrypto.subtle as unknown as SubtleCrypto);

function noise(size: number): Uint8Array {
  const bytes = new Uint8Array(size);
  for (let at = 0; at < size; at += 65_536) webcrypto.getRandomValues(bytes.subarray(at, Math.min(size, at + 65_536)));
  return bytes;
}

const LARGE = OFF_PAGE_MIN_BYTES;

/** Byte-for-byte equality; `toEqual` walks a large array element by element and takes seconds. */
function sameBytes(a: Uint8Array, b: Uint8Array): boolean {
  return Buffer.from(a.buffer, a.byteOffset, a.byteLength).equals(Buffer.from(b.buffer, b.byteOffset, b.byteLength));
}

describe('sealing large files in a worker', () => {
  it('seals in the worker what the page opens, and opens what the page sealed, handing the bytes over', async () => {
    const worker = fakeWorker();
    const bytes = noise(LARGE);
    const id = newFileId();
    const given = bytes.slice();
    const { sealed, key } = await sealFile(given, id, worker.start);
    expect(given.byteLength).toBe(0);
    expect(sealed.length).toBe(LARGE + 28);
    for (const cipher of [platform, pageAesGcm]) expect(sameBytes(await openAttachment(sealed, { id, key }, cipher), bytes)).toBe(true);

    const onPage = await sealAttachment(bytes, id, pageAesGcm);
    const handed = onPage.sealed.slice();
    expect(sameBytes(await openFile(handed, { id, key: onPage.key }, worker.start), bytes)).toBe(true);
    expect(handed.byteLength).toBe(0);
    expect(worker.log).toMatchObject({ started: 2, terminated: 2 });
  });

  it('hands over a copy of a view into a larger buffer, leaving the rest of it alone', async () => {
    const worker = fakeWorker();
    const buffer = noise(LARGE + 100);
    const view = buffer.subarray(50, 50 + LARGE);
    const id = newFileId();
    const { sealed, key } = await sealFile(view, id, worker.start);
    expect(buffer.byteLength).toBe(LARGE + 100);
    expect(worker.log.handedBytes).toEqual([LARGE]);
    expect(sameBytes(await openAttachment(sealed, { id, key }, pageAesGcm), buffer.subarray(50, 50 + LARGE))).toBe(true);
  });

  it('keeps a small file on the page, with no worker started', async () => {
    const worker = fakeWorker();
    const bytes = noise(LARGE - 100);
    const id = newFileId();
    const { sealed, key } = await sealFile(bytes, id, worker.start);
    expect(sameBytes(await openFile(sealed, { id, key }, worker.start), bytes)).toBe(true);
    expect([bytes.byteLength, sealed.byteLength]).toEqual([LARGE - 100, LARGE - 72]);
    expect(worker.log.started).toBe(0);
  });

  it('refuses what the page refuses, with the same error', async () => {
    const id = newFileId();
    const { sealed, key } = await sealAttachment(noise(LARGE), id, platform);
    const flipped = sealed.slice();
    flipped[LARGE] = flipped[LARGE]! ^ 1;
    const otherKey = (await sealAttachment(new Uint8Array(1), id, platform)).key;
    const cases: [string, Uint8Array, { id: string; key: string }][] = [
      ['a flipped byte', flipped, { id, key }],
      ['another id', sealed, { id: newFileId(), key }],
      ['another key', sealed, { id, key: otherKey }],
    ];
    for (const cipher of [platform, pageAesGcm]) {
      for (const [what, bytes, attachment] of cases) {
        const onPage = await openAttachment(bytes, attachment, cipher).catch((e: unknown) => e);
        const inWorker = await openFile(bytes.slice(), attachment, fakeWorker('answer', cipher).start).catch((e: unknown) => e);
        expect(onPage, what).toBeInstanceOf(Error);
        // Compared by class name: the test's cipher and the page's globals are of different realms.
        const shape = (e: unknown) => [(e as Error).constructor.name, (e as Error).name, (e as Error).message];
        expect(shape(inWorker), what).toEqual(shape(onPage));
      }
    }
  });

  it('fails the call when the worker cannot start, fails or answers nonsense, and ends it', async () => {
    const noStart = () => {
      throw new Error('blocked');
    };
    const failing = [fakeWorker('error'), fakeWorker('garbled')];
    for (const start of [noStart, ...failing.map((w) => w.start)]) {
      await expect(sealFile(noise(LARGE), newFileId(), start)).rejects.toThrow('could not be sealed');
      await expect(openFile(noise(LARGE + 28), { id: newFileId(), key: 'k'.repeat(43) }, start)).rejects.toThrow('could not be sealed');
    }
    for (const w of failing) expect(w.log.terminated).toBe(w.log.started);
  });
});
