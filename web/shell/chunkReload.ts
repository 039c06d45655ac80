/** Session storage: when the page last reloaded itself over a module that failed to load. */
export const CHUNK_RELOAD_KEY = 'quorvane.chunkReload';
const CHUNK_RELOAD_GAP_MS = 60_000;

type SessionStore = Pick<Storage, 'getItem' | 'setItem'>;

function sessionStore(): SessionStore | null {
  try {
    return globalThis.sessionStorage ?? null;
  } catch {
    return null;
  }
}

/**
 * Whether a module that failed to load should be answered with a reload: at most once a
 * minute, so that a module that stays missing does not loop. Notes the reload when it says yes.
 */
export function claimChunkReload(storage: SessionStore | null, now: number): boolean {
  if (!storage) return false;
  try {
    const last = Number(storage.getItem(CHUNK_RELOAD_KEY) ?? 0);
    if (now - (Number.isFinite(last) ? last : 0) < CHUNK_RELOAD_GAP_MS) return false;
    storage.setItem(CHUNK_RELOAD_KEY, String(now));
    return true;
  } catch {
    return false;
  }
}

/** Wraps a module loader: a failure reloads the page (and never settles) when the rule allows. */
export function withChunkReload<T>(load: () => Promise<T>, reload: () => void = () => window.location.reload()): () => Promise<T> {
  return () =>
    load().catch((error: unknown) => {
      if (!claimChunkReload(sessionStore(), Date.now())) throw error;
      reload();
      return new Promise<T>(() => undefined);
    });
}

/** The bundler also reports failed preloads of a module's dependencies; the same rule applies. */
export function installChunkReloadRule(): void {
  window.addEventListener('vite:preloadError', (event) => {
    if (!claimChunkReload(sessionStore(), Date.now())) return;
    event.preventDefault();
    window.location.reload();
  });
}
