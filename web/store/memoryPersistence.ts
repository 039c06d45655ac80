import type { Persistence, Snapshot } from './types';

export interface MemoryPersistence extends Persistence {
  /** The last saved snapshot (or the first one given). */
  readonly stored: Snapshot | null;
  readonly saves: number;
}

/** Keeps the snapshot in memory: for tests and tools. */
export function memoryPersistence(initial: Snapshot | null = null): MemoryPersistence {
  let stored: Snapshot | null = initial;
  let saves = 0;
  return {
    get stored() {
      return stored;
    },
    get saves() {
      return saves;
    },
    load: async () => (stored ? structuredClone(stored) : null),
    save: async (snapshot) => {
      stored = structuredClone(snapshot);
      saves += 1;
    },
    clear: async () => {
      stored = null;
    },
  };
}
