// @vitest-environment node
import { setFlagsFromString } from 'node:v8';
import { runInNewContext } from 'node:vm';
import { expect, it } from 'vitest';
import { loadingUnsaved } from './app';
import { createVeskStore, whenStoreHydrated, type VeskStore } from './createVeskStore';
import { memoryPersistence } from './memoryPersistence';
import type { KeptUnsaved } from './unsavedFile';

setFlagsFromString('--expose-gc');
const collect = runInNewContext('gc') as () => void;

function snapshotWith(title: string) {
  const data = createVeskStore();
  data.getState().addTask({ title });
  return data.getState().toSnapshot();
}

// A page loaded again after its database was lost comes with the whole unsaved state; once the
// store holds it, nothing else may. With the database lost every few seconds, every page would
// otherwise keep a second copy of a large store for as long as it runs.
it.each([
  ['from the window', 'stash'],
  ['from the file', 'file'],
])('lets the unsaved state it loaded %s go once the store holds it', async (_name, from) => {
  let data: VeskStore | null = null;
  const { loaded, unsaved } = (() => {
    const stash = { at: 20, reloads: 1, snapshot: snapshotWith('in the stash') };
    let kept: KeptUnsaved | null = { at: from === 'file' ? 30 : 10, snapshot: snapshotWith('in the file') };
    const loaded = new WeakRef(from === 'file' ? kept.snapshot : stash.snapshot);
    // The file is read once, as the shell's is: its text is not kept either.
    const take = async () => {
      const read = kept;
      kept = null;
      return read;
    };
    const file = {
      take,
      saveFailed: async () => undefined,
      changed: () => undefined,
      saved: () => undefined,
      flush: async () => undefined,
      readBack: async () => null,
      settled: async () => undefined,
      forget: async () => undefined,
    };
    return {
      loaded,
      unsaved: loadingUnsaved(memoryPersistence(snapshotWith('stored')), stash, file, () => whenStoreHydrated(data!)),
    };
  })();
  data = createVeskStore({ persistence: unsaved.persistence, unsavedAtLoad: unsaved.loadedUnsaved });
  await whenStoreHydrated(data);
  expect([...data.getState().tasks.values()].map((t) => t.title)).toEqual([from === 'file' ? 'in the file' : 'in the stash']);
  // A weak reference holds its target until the turn that made it has ended.
  await new Promise((resolve) => setTimeout(resolve, 0));
  collect();
  expect(loaded.deref()).toBeUndefined();
  expect(unsaved.loadedUnsaved()).toBe(true);
});
