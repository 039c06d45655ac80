// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { List, Task } from '../model';
import { attachmentOf, fileId, storeHoldingFiles } from './fileHolders.testkit';
import { shellFolderWriter, type FolderWriter } from './saving';
import { attachmentsToDownload, cleanUpFiles, downloadAll, strayFiles, type DownloadItem } from './storageActions';
import { vi } from 'vitest';

const written: string[] = [];
vi.mock('../framework', async (original) => ({
  ...(await original<typeof import('../framework')>()),
  mkdir: () => Promise.resolve(),
  writeFile: (path: string) => (written.push(path), Promise.resolve()),
}));

const att = (name: string) => ({ id: name.padEnd(22, 'x').slice(0, 22), key: 'k', name, size: 1, type: 'text/plain', addedAt: 0 });

describe('download all', () => {
  it('writes names others chose only as single safe parts below the picked folder, and counts what is gone', async () => {
    written.length = 0;
    const lists = new Map([['l', { id: 'l', name: '../../.config', deleted: false } as List]]);
    const tasks = new Map([
      ['a', { id: 'a', listId: 'l', title: 'a/b', deleted: false, attachments: [att('..'), att('x.txt'), att('x.txt')] } as unknown as Task],
      ['b', { id: 'b', listId: null, title: ' ', deleted: false, attachments: [att('gone.pdf')] } as unknown as Task],
      ['c', { id: 'c', listId: null, title: 'binned', deleted: true, attachments: [att('no.txt')] } as unknown as Task],
    ]);
    const items = attachmentsToDownload(tasks, lists, { inbox: 'Inbox', untitled: 'Untitled' });
    const result = await downloadAll(
      items,
      shellFolderWriter('/home/me/out'),
      (item) => (item.attachment.name === 'gone.pdf' ? Promise.reject(new Error('410')) : Promise.resolve(new Uint8Array(1))),
      () => undefined,
    );
    expect(result).toEqual({ done: 3, missing: 1, unwritten: 0 });
    expect(written).toEqual(['/home/me/out/_.._.config/a_b/attachment', '/home/me/out/_.._.config/a_b/x.txt', '/home/me/out/_.._.config/a_b/x (2).txt']);
  });

  it('keeps files apart whose names only meet once made safe, and counts only the files really written', async () => {
    const paths: string[] = [];
    const writer: FolderWriter = {
      oneByOne: false,
      write: (parts) => {
        const path = parts.join('/');
        if (path.endsWith('full.txt')) return Promise.reject(new Error('no space left'));
        paths.push(path);
        return Promise.resolve();
      },
    };
    const item = (title: string, name: string): DownloadItem => ({ parts: ['Work', title, name], attachment: att(name) });
    const items = [item('Plan: A', 'a?b.txt'), item('Plan? A', 'a:b.txt'), item('Plan* A', 'A_B.TXT'), item('Plan A', 'full.txt'), item('Plan A', 'a*b.txt')];
    const result = await downloadAll(
      items,
      writer,
      () => Promise.resolve(new Uint8Array(1)),
      () => undefined,
    );
    expect(paths).toEqual(['Work/Plan_ A/a_b.txt', 'Work/Plan_ A/a_b (2).txt', 'Work/Plan_ A/A_B (3).TXT', 'Work/Plan A/a_b.txt']);
    expect(result).toEqual({ done: 4, missing: 0, unwritten: 1 });
  });
});

describe('clean up', () => {
  it('follows the pages and picks unreferenced files that are purged or older than an hour', async () => {
    const HOUR = 3_600_000;
    const pages: Record<string, { files: unknown[]; next: string | null }> = {
      first: { files: [{ id: 'used', purged: true, uploadedAt: 0 }, { id: 'old', purged: false, uploadedAt: 0 }, 'junk'], next: '2' },
      '2': {
        files: [
          { id: 'fresh', purged: false, uploadedAt: 10 * HOUR - 60_000 },
          { id: 'purged', purged: true, uploadedAt: 10 * HOUR },
        ],
        next: '2',
      },
    };
    const stray = await strayFiles((_kind, cursor) => Promise.resolve(pages[cursor ?? 'first']!), new Set(['used']), 10 * HOUR);
    expect(stray).toEqual(['old', 'purged']);
  });
});

describe('clean up on the store the program uses', () => {
  const HOUR = 3_600_000;
  const NOW = Date.UTC(2026, 5, 1, 12);
  const everyName = ['live1', 'live2', 'big', 'binned', 'bucket', 'countdown', 'resolution', 'forgotten', 'oldCountdown', 'oldBucket', 'stray'];

  function service(names: readonly string[]) {
    const files = new Map(names.map((name) => [fileId(name), { id: fileId(name), purged: false, uploadedAt: NOW - 2 * HOUR }]));
    return {
      files,
      listFiles: (_kind: string, cursor?: string) => {
        const all = [...files.values()];
        const start = Number(cursor ?? 0);
        return Promise.resolve({ files: all.slice(start, start + 4), next: start + 4 < all.length ? String(start + 4) : null });
      },
      deleteFile: (id: string) => (files.delete(id), Promise.resolve()),
    };
  }

  it('deletes only the files no task, countdown, bucket item or resolution holds', async () => {
    const store = storeHoldingFiles(NOW);
    const svc = service(everyName);
    const asked: number[] = [];
    const result = await cleanUpFiles(store, { ...svc, confirm: (count) => (asked.push(count), Promise.resolve(true)), now: () => NOW });
    expect(asked).toEqual([4]);
    expect(result).toEqual({ found: 4, deleted: 4 });
    expect([...svc.files.keys()].sort()).toEqual(['live1', 'live2', 'big', 'binned', 'bucket', 'countdown', 'resolution'].map(fileId).sort());
  });

  it('keeps a file a task took while the person was asked, and files the queue still owns', async () => {
    const store = storeHoldingFiles(NOW);
    const svc = service(['stray', 'late', 'removed']);
    const task = store.getState().addTask({ title: 'undo me' })!;
    store.getState().addAttachment(task.id, attachmentOf('removed'));
    store.getState().removeAttachment(task.id, fileId('removed'));
    const result = await cleanUpFiles(store, {
      ...svc,
      confirm: (count) => {
        // A sync or an undo while the question is open brings a task that holds one of them.
        store.getState().addAttachment(task.id, attachmentOf('late'));
        return Promise.resolve(count === 2);
      },
      now: () => NOW,
    });
    expect(result).toEqual({ found: 2, deleted: 1 });
    expect([...svc.files.keys()].sort()).toEqual([fileId('late'), fileId('removed')].sort());
  });

  it('deletes nothing when the person keeps the files', async () => {
    const svc = service(['stray']);
    const result = await cleanUpFiles(storeHoldingFiles(NOW), { ...svc, confirm: () => Promise.resolve(false), now: () => NOW });
    expect(result).toEqual({ found: 1, deleted: null });
    expect(svc.files.size).toBe(1);
  });
});
