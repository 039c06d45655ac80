// The page's stored data as a script running in the page sees it: the database, object store and
// key come from the store, so a test or benchmark reads and writes exactly where the program does.
import { SNAPSHOT_DB, SNAPSHOT_KEY, SNAPSHOT_OBJECT_STORE } from '../../web/store';

export { FIRST_SCREEN_KEY, SNAPSHOT_DB, SNAPSHOT_KEY, SNAPSHOT_OBJECT_STORE, UNREADABLE_SNAPSHOT_KEY } from '../../web/store';

const json = JSON.stringify;

/**
 * Script text for the start of an async function run in the page: it defines `stored`, whose
 * `get(key)`, `put(value, key)` and `keys()` each open the database, do one transaction and close
 * it again; `key` is the snapshot's unless given. Opening creates the object store when the
 * database is new, as the page's own opening does.
 */
export const STORED = `const stored = (() => {
  const open = () => new Promise((ok, fail) => {
    const r = indexedDB.open(${json(SNAPSHOT_DB)});
    r.onupgradeneeded = () => r.result.createObjectStore(${json(SNAPSHOT_OBJECT_STORE)});
    r.onsuccess = () => ok(r.result);
    r.onerror = () => fail(r.error);
  });
  const run = async (mode, use) => {
    const db = await open();
    try {
      return await new Promise((ok, fail) => {
        const tx = db.transaction(${json(SNAPSHOT_OBJECT_STORE)}, mode);
        const req = use(tx.objectStore(${json(SNAPSHOT_OBJECT_STORE)}));
        tx.oncomplete = () => ok(req.result);
        tx.onerror = tx.onabort = () => fail(tx.error);
      });
    } finally {
      db.close();
    }
  };
  return {
    get: (key = ${json(SNAPSHOT_KEY)}) => run('readonly', (s) => s.get(key)),
    put: (value, key = ${json(SNAPSHOT_KEY)}) => run('readwrite', (s) => s.put(value, key)),
    keys: () => run('readonly', (s) => s.getAllKeys()),
  };
})();
`;

/** `body` (an async function body that may use `stored`) as an expression for `page.evaluate`. */
export const withStored = (body: string): string => `(async () => { ${STORED} ${body} })()`;
