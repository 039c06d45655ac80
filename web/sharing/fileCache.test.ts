// @vitest-environment node
import { get } from 'idb-keyval';
import { describe, expect, it } from 'vitest';
import { cacheAttachment, cachedAttachment, clearCachedAttachments, uncacheAttachment } from './fileCache';
import { idbCacheStore } from './fileCache';

const bytes = (n: number) => new Uint8Array(n).fill(n % 251);

describe('the attachment cache', () => {
  it('drops the oldest entries past its bound but always keeps the newest', async () => {
    const bound = 100;
    await cacheAttachment('a', bytes(40), 1, idbCacheStore, bound);
    await cacheAttachment('b', bytes(40), 2, idbCacheStore, bound);
    await cacheAttachment('a', bytes(40), 3, idbCacheStore, bound); // used again: now the newest
    await cacheAttachment('c', bytes(40), 4, idbCacheStore, bound);
    expect(await cachedAttachment('b')).toBeNull();
    expect(await cachedAttachment('a')).toEqual(bytes(40));
    expect(((await get('att:index')) as { id: string }[]).map((e) => e.id)).toEqual(['a', 'c']);

    await cacheAttachment('huge', bytes(500), 5, idbCacheStore, bound);
    expect(await cachedAttachment('huge')).toEqual(bytes(500));
    expect(await cachedAttachment('a')).toBeNull();
    expect(await get('att:index')).toEqual([{ id: 'huge', size: 500, at: 5 }]);
  });

  it('forgets one file or all of them, and tolerates a damaged index', async () => {
    await cacheAttachment('x', bytes(3), 1);
    await cacheAttachment('y', bytes(4), 2);
    await uncacheAttachment('x');
    expect(await cachedAttachment('x')).toBeNull();
    await idbCacheStore.set('att:index', 'not a list');
    await cacheAttachment('z', bytes(5), 3);
    expect(await get('att:index')).toEqual([{ id: 'z', size: 5, at: 3 }]);
    await idbCacheStore.set('photo:p', bytes(2));
    await clearCachedAttachments();
    expect([await cachedAttachment('y'), await cachedAttachment('z')]).toEqual([null, null]);
    expect(await get('photo:p')).toEqual(bytes(2));
  });
});
