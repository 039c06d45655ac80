import { beforeEach, describe, expect, it, vi } from 'vitest';
import { CHUNK_RELOAD_KEY, LEAVING_GRACE_MS, claimChunkReload, installChunkReloadRule, withChunkReload } from './chunkReload';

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

describe('a page that begins to leave', () => {
  it('answers failed module loads only once the grace time has passed, so a page opened meanwhile is not replaced', async () => {
    vi.useFakeTimers({ now: NOW });
    try {
      installChunkReloadRule();
      const reload = vi.spyOn(window.location, 'reload').mockImplementation(() => undefined);
      window.dispatchEvent(new Event('beforeunload'));

      const preload = new Event('vite:preloadError', { cancelable: true });
      window.dispatchEvent(preload);
      expect(preload.defaultPrevented).toBe(true);

      const lazyReload = vi.fn();
      void withChunkReload(() => Promise.reject(new Error('cancelled')), lazyReload)();
      await vi.advanceTimersByTimeAsync(LEAVING_GRACE_MS - 1);
      expect(lazyReload).not.toHaveBeenCalled();
      // Still here: the leaving was called off, and the failure is answered as any other.
      await vi.advanceTimersByTimeAsync(1);
      expect(lazyReload).toHaveBeenCalledTimes(1);
      expect(reload).not.toHaveBeenCalled();
    } finally {
      vi.useRealTimers();
      vi.restoreAllMocks();
    }
  });
});
