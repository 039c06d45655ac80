// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { webcrypto } from 'node:crypto';
import { RecordMap } from '../store';
import { fileId, storeHoldingFiles } from './fileHolders.testkit';
import { openAttachment, openImage, pageAesGcm, pickAesGcm, resealImage, sealAttachment, sealImage, newFileId } from './fileSeal';
import { attachmentFamily, attachmentOk, formatBytes, inlineKind, largestTasks, numberedFileName, referencedFileIds, safeFileName, safePathParts, validAttachment, validCountdownImage } from './files';

const web = pickAesGcm(webcrypto.subtle as unknown as SubtleCrypto);
const KEY = 'A'.repeat(43);
const ID = 'B'.repeat(22);

describe('sealed files', () => {
  it('open across the platform cipher and the page cipher, in both directions', async () => {
    const bytes = new TextEncoder().encode('%PDF-1.7 receipt');
    const id = newFileId();
    for (const [sealer, opener] of [
      [web, pageAesGcm],
      [pageAesGcm, web],
    ] as const) {
      const { sealed, key } = await sealAttachment(bytes, id, sealer);
      expect(key).toMatch(/^[\w-]{43}$/);
      expect(sealed.length).toBe(bytes.length + 28);
      expect(await openAttachment(sealed, { id, key }, opener)).toEqual(bytes);
    }
  });

  it('refuse another id, a flipped byte, the wrong key and a buffer of 12 bytes or less', async () => {
    const id = newFileId();
    const { sealed, key } = await sealAttachment(new Uint8Array([1, 2, 3]), id, web);
    await expect(openAttachment(sealed, { id: newFileId(), key }, web)).rejects.toThrow();
    const flipped = sealed.slice();
    flipped[20]! ^= 1;
    await expect(openAttachment(flipped, { id, key }, pageAesGcm)).rejects.toThrow();
    await expect(openAttachment(sealed, { id, key: (await sealAttachment(new Uint8Array(1), id)).key }, web)).rejects.toThrow();
    await expect(openAttachment(sealed.slice(0, 12), { id, key }, web)).rejects.toThrow('attachment too short');
  });

  it('keep photos apart from attachments and reseal them under a new id', async () => {
    const id = newFileId();
    const { sealed, key } = await sealImage(new Uint8Array([9, 9]), id);
    await expect(openAttachment(sealed, { id, key }, pageAesGcm)).rejects.toThrow();
    await expect(openImage(new Uint8Array(12), { id, key })).rejects.toThrow('image too short');
    const copy = await resealImage(sealed, { id, key });
    expect(copy.id).not.toBe(id);
    expect(await openImage(copy.sealed, copy)).toEqual(new Uint8Array([9, 9]));
  });
});

describe('safeFileName', () => {
  it.each([
    ['..', 'attachment'],
    ['..secret:plan?.txt', 'secret_plan_.txt'],
    ['a/b\\c*d"e<f>g|h', 'a_b_c_d_e_f_g_h'],
    ['tab\there\u0000', 'tab_here_'],
    ['report. . ', 'report'],
    ['   ', 'attachment'],
    ['.hidden', 'hidden'],
    [`${'x'.repeat(300)}.jpeg`, `${'x'.repeat(115)}.jpeg`],
    ['y'.repeat(300), 'y'.repeat(120)],
    [`${'z'.repeat(300)}.averyverylongext`, 'z'.repeat(120)],
  ])('%j → %j', (name, safe) => {
    expect(safeFileName(name)).toBe(safe);
  });

  it('keeps every part of a joined path inside the chosen folder', () => {
    expect(safePathParts(['..', '../..', 'a/../../b.txt'])).toEqual(['attachment', '_', 'a_.._.._b.txt']);
    expect(safePathParts([])).toBeNull();
  });
});

describe('attachment records', () => {
  const good = { id: ID, key: KEY, name: 'a.pdf', size: 10, type: 'application/pdf', addedAt: 5 };

  it('normalise what can be shown and refuse what cannot be opened', () => {
    expect(validAttachment(good)).toEqual(good);
    expect(attachmentOk(good)).toBe(true);
    const fixed = validAttachment({ ...good, name: '  ', type: 'Image/PNG', size: 3.6, addedBy: 'u1' });
    expect(fixed).toEqual({ ...good, name: 'file', type: 'image/png', size: 4, addedBy: 'u1' });
    expect(attachmentOk({ ...good, type: 'Image/PNG' })).toBe(false);
    expect(validAttachment({ ...good, type: 'x'.repeat(60) + '/' + 'y'.repeat(60) })?.type).toBe('application/octet-stream');
    for (const bad of [{ ...good, id: '../../x' }, { ...good, id: 'short' }, { ...good, key: 'short' }, { ...good, key: undefined }, null, [good]]) {
      expect(validAttachment(bad)).toBeNull();
    }
    expect(validCountdownImage({ id: ID, key: KEY, w: 0, h: 10 })).toBe(true);
    expect(validCountdownImage({ id: ID, key: KEY, w: -1, h: 10 })).toBe(false);
  });

  it('tell families and inline kinds by type, then by extension', () => {
    const family = (name: string, type = 'application/octet-stream') => attachmentFamily({ name, type });
    expect([
      family('x', 'image/heic'),
      family('x.PDF'),
      family('x', 'audio/ogg'),
      family('x.tgz'),
      family('x.numbers'),
      family('x.key'),
      family('x.odt'),
      family('x.log'),
      family('x', 'text/csv'),
      family('x.bin'),
    ]).toEqual(['image', 'pdf', 'audio', 'archive', 'sheet', 'slides', 'document', 'text', 'text', 'file']);
    expect([inlineKind('image/webp'), inlineKind('image/svg+xml'), inlineKind('application/pdf')]).toEqual(['image', null, 'pdf']);
  });
});

describe('formatBytes', () => {
  it.each([
    [0, 'en', '0 B'],
    [1023, 'en', '1,023 B'],
    [1536, 'en', '1.5 KB'],
    [20 * 1024 * 1024, 'en', '20 MB'],
    [10 * 1024 ** 3, 'de', '10 GB'],
    [1.25 * 1024 ** 4, 'fr', '1,3 To'],
    [5 * 1024 ** 5, 'en', '5,120 TB'],
  ])('%d in %s → %s', (bytes, locale, text) => {
    expect(formatBytes(bytes, locale).replace(/\u202f|\u00a0/g, ' ')).toBe(text);
  });
});

describe('scans of the store', () => {
  const ids = (names: string[]) => names.map(fileId).sort();

  it('count the files of live and binned tasks and the photos of live bucket items, countdowns and resolutions', () => {
    const state = storeHoldingFiles().getState();
    expect(state.tasks).toBeInstanceOf(RecordMap);
    expect([...referencedFileIds(state)].sort()).toEqual(ids(['live1', 'live2', 'big', 'binned', 'bucket', 'countdown', 'resolution']));
  });

  it('rank live tasks by attachment bytes, ties by title', () => {
    const { tasks } = storeHoldingFiles().getState();
    expect(largestTasks(tasks).map((r) => [r.task.title, r.bytes])).toEqual([
      ['a', 10],
      ['b', 10],
    ]);
    expect(largestTasks(tasks, 1)).toHaveLength(1);
  });
});

describe('numbered names', () => {
  it.each([
    ['x.txt', 2, 'x (2).txt'],
    ['README', 3, 'README (3)'],
    [`${'y'.repeat(116)}.pdf`, 2, `${'y'.repeat(112)} (2).pdf`],
    ['z'.repeat(120), 10, `${'z'.repeat(115)} (10)`],
  ])('%j, %d → %j, which stays as it is when made safe', (name, n, numbered) => {
    expect(numberedFileName(name, n)).toBe(numbered);
    expect(safeFileName(numbered)).toBe(numbered);
  });
});
