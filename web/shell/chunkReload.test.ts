import { beforeEach, describe, expect, it, vi } from 'vitest';
import { CHUNK_RELOAD_KEY, claimChunkReload, withChunkReload } from './chunkReload';

const NOW = 1_750_000_000_000;

beforeEach(() => sessionStorage.clear());

describe('claimChunkReload', () => {
  it.each<[string, string | null, number, boolean]>([
    ['never reloaded', null, NOW, true],
    ['reloaded 59,999 ms ago', String(NOW - 59_999), NOW, false],
    ['reloaded a minute ago', String(NOW - 60_000), NOW, true],
    ['an unreadable time counts as never', 'soon', NOW, true],
  ])('%s', (_name, stored, now, expected) => {
    if (stored !== null) sessionStorage.setItem(CHUNK_RELOAD_KEY, stored);
    expect(claimChunkReload(sessionStorage, now)).toBe(expected);
    expect(sessionStorage.getItem(CHUNK_RELOAD_KEY)).toBe(expected ? String(now) : stored);
  });

  it('does nothing when session storage fails', () => {
    const broken = {
      getItem: () => {
        throw new Error('denied');
      },
      setItem: () => undefined,
    };
    expect(claimChunkReload(broken, 1_000_000)).toBe(false);
    expect(claimChunkReload(null, 1_000_000)).toBe(false);
  });
});

describe('withChunkReload', () => {
  it('a lazy page failing twice within a minute reloads once', async () => {
    const reload = vi.fn();
    const failing = withChunkReload(() => Promise.reject(new Error('chunk gone')), reload);
    const first = failing();
    let settled = false;
    void first.then(
      () => (settled = true),
      () => (settled = true),
    );
    await Promise.resolve();
    await Promise.resolve();
    expect(reload).toHaveBeenCalledTimes(1);
    expect(settled).toBe(false);
    await expect(failing()).rejects.toThrow('chunk gone');
    expect(reload).toHaveBeenCalledTimes(1);
  });

  it('passes a loaded module through', async () => {
    await expect(withChunkReload(() => Promise.resolve(7), vi.fn())()).resolves.toBe(7);
  });
});
