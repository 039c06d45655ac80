// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { List, Task } from '../model';
import { shellFolderWriter } from './saving';
import { attachmentsToDownload, downloadAll, strayFiles } from './storageActions';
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
    expect(result).toEqual({ done: 3, missing: 1 });
    expect(written).toEqual(['/home/me/out/_.._.config/a_b/attachment', '/home/me/out/_.._.config/a_b/x.txt', '/home/me/out/_.._.config/a_b/x (2).txt']);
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
