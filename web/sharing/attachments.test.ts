import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { Task } from '../model';
import { createVeskStore } from '../store';
import type { FilePutOptions } from '../sync';
import { AttachmentUnavailable, createAttachments } from './attachments';
import { ATTACHMENT_MAX_BYTES } from './files';
import { connectFileUi } from './fileUi';
import { OFF_PAGE_MIN_BYTES, type StartSealWorker } from './sealWorker';
import { fakeSealWorker, type FakeBehaviour } from './sealWorker.testkit';

const NOW = Date.UTC(2026, 5, 1, 12);
const toasts: { text: string; sticky: boolean }[] = [];

function fakeFile(name: string, size: number, read = Math.min(size, 64)): File {
  return { name, size, type: 'text/plain', arrayBuffer: () => Promise.resolve(new Uint8Array(read).fill(7).buffer) } as unknown as File;
}

function setup(put: (id: string, options?: FilePutOptions) => Promise<{ used: number; quota: number }> = () => Promise.resolve({ used: 1, quota: 2 }), startSealWorker?: StartSealWorker) {
  const store = createVeskStore({ now: () => NOW });
  const task = store.getState().addTask({ title: 'taxes' })!;
  const uploads = new Map<string, Uint8Array>();
  const files = createAttachments({
    store,
    api: {
      putFile: (id, bytes, options) => (uploads.set(id, bytes), put(id, options)),
      // Each download is bytes of its own, as the service's answers are.
      getFile: vi.fn((id: string) => (uploads.has(id) ? Promise.resolve(uploads.get(id)!.slice()) : Promise.reject(Object.assign(new Error('gone'), { status: 410 })))),
    },
    signedIn: () => true,
    shareFor: () => null,
    now: () => NOW,
    ...(startSealWorker ? { startSealWorker } : {}),
  });
  const current = () => store.getState().tasks.get(task.id)!;
  return { store, files, current, uploads };
}

beforeEach(() => {
  toasts.length = 0;
  connectFileUi({ showToast: (text, _action, sticky = false) => toasts.push({ text, sticky }), openStorageSettings: () => undefined });
});

describe('attaching files', () => {
  it('fills the room a task has left, then stops with the limit toast', async () => {
    const { store, files, current } = setup();
    const nine = Array.from({ length: 9 }, (_, i) => ({ id: `f${i}`.padEnd(22, 'x'), key: 'k'.repeat(43), name: `${i}`, size: 1, type: 'text/plain', addedAt: 0 }));
    store.setState({ tasks: new Map([[current().id, { ...current(), attachments: nine }]]) });
    const twelve = Array.from({ length: 12 }, (_, i) => fakeFile(`scan${i}.txt`, 10));
    expect(await files.attachFiles(current(), twelve)).toBe(1);
    expect(current().attachments).toHaveLength(10);
    expect(toasts.map((x) => x.text)).toEqual([expect.stringMatching(/up to 10 files/)]);
    // The upload's safety net went once the task held the file.
    expect(store.getState().fileOps).toEqual([]);
  });

  it('takes a file of exactly 20 MiB and refuses one byte more by name, going on with the next', async () => {
    const { files, current } = setup();
    const progress: (number | null)[] = [];
    const added = await files.attachFiles(current(), [fakeFile('big.bin', ATTACHMENT_MAX_BYTES + 1), fakeFile('fits.bin', ATTACHMENT_MAX_BYTES), fakeFile('empty.txt', 0)], (_n, p) =>
      progress.push(p),
    );
    expect(added).toBe(1);
    expect(current().attachments!.map((a) => [a.name, a.size])).toEqual([['fits.bin', ATTACHMENT_MAX_BYTES]]);
    expect(toasts.map((x) => x.text)).toEqual([expect.stringContaining('big.bin'), expect.stringContaining('empty.txt')]);
    expect(progress[0]).toBe(0);
    expect(progress.at(-1)).toBeNull();
  });

  it('stops at a full storage with a sticky toast, and goes on past other failures', async () => {
    let call = 0;
    const { store, files, current } = setup(() => {
      call += 1;
      if (call === 1) return Promise.reject(Object.assign(new Error('boom'), { status: 503, code: 'http_503' }));
      return Promise.reject(Object.assign(new Error('Your storage is full.'), { status: 413, code: 'storage_full' }));
    });
    expect(await files.attachFiles(current(), [fakeFile('a.txt', 5), fakeFile('b.txt', 5), fakeFile('c.txt', 5)])).toBe(0);
    expect(call).toBe(2);
    expect(toasts).toEqual([
      { text: expect.stringContaining('a.txt'), sticky: false },
      { text: 'Your storage is full.', sticky: true },
    ]);
    expect(store.getState().fileOps).toEqual([]);
  });

  it('opens what it uploaded and tells a purged file from one never stored', async () => {
    const { files, current } = setup();
    await files.attachFiles(current(), [fakeFile('note.txt', 3)]);
    const attachment = current().attachments![0]!;
    expect((await files.attachmentBytes(attachment)).length).toBe(3);
    await files.forgetAttachment(attachment.id);
    const other = { ...attachment, id: 'Z'.repeat(22) };
    await expect(files.attachmentBytes(other)).rejects.toEqual(new AttachmentUnavailable('purged'));
    await expect(files.attachmentBytes({ ...attachment, key: other.key.replace(/^./, attachment.key[0] === 'A' ? 'B' : 'A') })).rejects.toThrow();
  });

  it('treats a sealing worker that dies as a failed seal, and loses nothing to it', async () => {
    let behave: FakeBehaviour = 'error';
    const { store, files, current, uploads } = setup(undefined, () => fakeSealWorker(behave).start());
    const large = (name: string) => fakeFile(name, OFF_PAGE_MIN_BYTES, OFF_PAGE_MIN_BYTES);
    expect(await files.attachFiles(current(), [large('scan.pdf'), fakeFile('small.txt', 5)])).toBe(1);
    expect(toasts.map((x) => x.text)).toEqual([expect.stringContaining('scan.pdf')]);
    expect([uploads.size, current().attachments!.map((a) => a.name), store.getState().fileOps]).toEqual([1, ['small.txt'], []]);

    behave = 'answer';
    expect(await files.attachFiles(current(), [large('scan.pdf')])).toBe(1);
    const attachment = current().attachments!.find((a) => a.name === 'scan.pdf')!;
    behave = 'error';
    const failed = await files.attachmentBytes(attachment).catch((e: unknown) => e);
    expect(failed).toBeInstanceOf(Error);
    expect(failed).not.toBeInstanceOf(AttachmentUnavailable);
    behave = 'answer';
    const back = await files.attachmentBytes(attachment);
    expect([back.length, back.every((b) => b === 7)]).toEqual([OFF_PAGE_MIN_BYTES, true]);
  });

  it('never uploads to a list the user may only view', async () => {
    const { files, current } = setup();
    const viewer = createAttachments({
      store: createVeskStore(),
      api: { putFile: vi.fn(), getFile: vi.fn() },
      signedIn: () => true,
      shareFor: () => ({ role: 'viewer' }) as never,
      now: () => NOW,
    });
    expect(viewer.canAttachTo({ ...current(), shareId: 's1' } as Task)).toBe(false);
    expect(files.canAttachTo(current())).toBe(true);
  });

  it('opens a real PDF in a new tab and downloads a file that only claims to be one', async () => {
    const { files, current, uploads } = setup();
    const pdf = { name: 'a.pdf', size: 9, type: 'application/pdf', arrayBuffer: () => Promise.resolve(new TextEncoder().encode('%PDF-1.7\n').buffer) } as unknown as File;
    const fake = { name: 'b.pdf', size: 9, type: 'application/pdf', arrayBuffer: () => Promise.resolve(new TextEncoder().encode('MZ\x90 exe!').buffer) } as unknown as File;
    await files.attachFiles(current(), [pdf, fake]);
    expect(uploads.size).toBe(2);
    const tab = { opener: 'page' };
    const open = vi.spyOn(window, 'open').mockReturnValue(tab as unknown as Window);
    const clicks = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(() => undefined);
    const [real, claimed] = current().attachments!;
    await files.openPdf(real!);
    expect(open).toHaveBeenCalledOnce();
    expect(tab.opener).toBeNull();
    await files.openPdf(claimed!);
    expect(open).toHaveBeenCalledOnce();
    expect(clicks).toHaveBeenCalledOnce();
    open.mockRestore();
    clicks.mockRestore();
  });
});
