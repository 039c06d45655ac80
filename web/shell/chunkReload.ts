/** Session storage: when the page last reloaded itself over a module that failed to load. */
export const CHUNK_RELOAD_KEY = 'quorvane.chunkReload';
const CHUNK_RELOAD_GAP_MS = 60_000;
/**
 * A page that begins to leave (a link, a reload, the address changed from outside) has its pending
 * module loads cancelled, and they fail. A reload then would take the place of the page being
 * opened, so such a failure waits this long: a page that really left is gone by then.
 */
export const LEAVING_GRACE_MS = 10_000;

/** When the page last began to leave; null while it stays. */
let leftAt: number | null = null;

/** How long a failed module load waits before it is answered, at `now`. */
function waitAfterLeaving(left: number | null, now: number): number {
  return left === null ? 0 : Math.max(0, left + LEAVING_GRACE_MS - now);
}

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
    load().catch(async (error: unknown) => {
      const wait = waitAfterLeaving(leftAt, Date.now());
      if (wait > 0) await new Promise((resolve) => setTimeout(resolve, wait));
      if (!claimChunkReload(sessionStore(), Date.now())) throw error;
      reload();
      return new Promise<T>(() => undefined);
    });
}

/** The bundler also reports failed preloads of a module's dependencies; the same rule applies. */
export function installChunkReloadRule(): void {
  window.addEventListener('beforeunload', () => (leftAt = Date.now()));
  window.addEventListener('vite:preloadError', (event) => {
    // While the page leaves, the import goes on; if it fails too, its own loader answers that.
    if (waitAfterLeaving(leftAt, Date.now()) > 0) return event.preventDefault();
    if (!claimChunkReload(sessionStore(), Date.now())) return;
    event.preventDefault();
    window.location.reload();
  });
}
