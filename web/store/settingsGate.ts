// On a desktop with a keychain the program's local-storage values are sealed, and they open only
// once the start-up's storage step has the key. A module that read its settings when it loaded
// would read them before that and get its defaults every time, so every reader of a setting kept
// on this device registers here instead: it runs once the storage step is done (at once when it
// already is), and again whenever another page of the program changes the stored values.

type Reader = () => void;

let open = false;
const readers = new Set<Reader>();

function runAll(): void {
  for (const read of [...readers]) read();
}

function onStorageChange(event: StorageEvent): void {
  // A null key is a cleared storage: every reader falls back to what is left.
  if (event.key === null || event.key.startsWith('quorvane.')) runAll();
}

/**
 * Calls `read` once the stored settings can be read, and again each time they change under the
 * page; answers the function that stops it.
 */
export function readSettingsWhenOpen(read: Reader): () => void {
  readers.add(read);
  if (open) read();
  return () => void readers.delete(read);
}

/** Whether the start-up's storage step is done. */
export function settingsOpen(): boolean {
  return open;
}

/** The start-up's storage step is done: every registered reader reads its settings now. */
export function openSettings(): void {
  if (open) return;
  open = true;
  globalThis.addEventListener?.('storage', onStorageChange);
  runAll();
}

/** Back to a page whose storage is not open yet, with no readers, for tests. */
export function resetSettingsGate(): void {
  open = false;
  readers.clear();
  globalThis.removeEventListener?.('storage', onStorageChange);
}

/** Keeps the part of `target` that `read` gives in step with the stored settings (see above). */
export function followSettings<T>(target: { setState(part: Partial<T>): void }, read: () => Partial<T>, after?: () => void): () => void {
  return readSettingsWhenOpen(() => {
    target.setState(read());
    after?.();
  });
}
