import type { UseStore } from 'idb-keyval';

/**
 * One IndexedDB connection that is opened anew when an operation on it fails. WebKit keeps the
 * databases in a helper process; when that process ends, every later use of a connection opened
 * before fails, while a new connection reaches the restarted process.
 */
export class IdbConnection {
  private db: UseStore;

  constructor(private readonly open: () => UseStore) {
    this.db = open();
  }

  /** Runs `op`; when it fails, once more on a new connection. */
  async run<T>(op: (db: UseStore) => Promise<T>): Promise<T> {
    const used = this.db;
    try {
      return await op(used);
    } catch {
      if (this.db === used) this.db = this.reopen(used);
      return op(this.db);
    }
  }

  private reopen(old: UseStore): UseStore {
    // A connection that still works would otherwise stay open beside the new one.
    old('readonly', (s) => s.transaction.db.close()).catch(() => undefined);
    return this.open();
  }
}
