// A stand-in for the shell's at-rest side in page tests: the keychain item, the data folder's
// files and the restart, kept in memory with the same rules as the real commands.
import { clear as clearIdb } from 'idb-keyval';
import type { ShellBridge } from '../framework';

type Handler = (args: Record<string, unknown>) => unknown;

export class FakeAtRestShell implements ShellBridge {
  readonly label = 'main';
  readonly calls: string[] = [];
  /** The keychain's secret; `keychainError` makes every read fail instead (no service on the bus). */
  secret: string | null = null;
  keychainError: string | null = null;
  /**
   * The keychain is locked and its unlock prompt was dismissed: as with libsecret, a lookup still
   * lists the item but gives no secret, and no error; a new item cannot be written.
   */
  keychainLocked = false;
  /** A prompt on screen: the `create` ask of at_rest_key answers only once `answered` settles. */
  keychainPrompt: { create: boolean; answered: Promise<void> } | null = null;
  /** The keychain's item of interim keys, one per line as the shell keeps them. */
  interim: string[] = [];
  restore: string | null = null;
  cleared = false;
  restarted = 0;
  readonly unreadable = new Map<string, string>();
  readonly records = new Map<string, string>();
  private clock = 1_000;
  readonly handlers: Record<string, Handler> = {
    at_rest_key: async ({ create }) => {
      if (this.keychainPrompt?.create === Boolean(create)) await this.keychainPrompt.answered;
      return this.keyRule(Boolean(create));
    },
    at_rest_interim_keys: () => {
      if (this.keychainError) throw this.keychainError;
      if (this.keychainLocked && this.interim.length > 0) throw 'the keychain is locked';
      return [...this.interim];
    },
    at_rest_interim_keep: ({ key }) => this.changeInterim(String(key), true),
    at_rest_interim_forget: ({ key }) => this.changeInterim(String(key), false),
    at_rest_prepare: ({ data }) => {
      this.restore = String(data);
      this.cleared = false;
      return null;
    },
    at_rest_restart: () => {
      this.restarted += 1;
      return null;
    },
    at_rest_prepare_undo: () => this.drop(),
    at_rest_restore_waiting: () => this.cleared && this.restore !== null,
    at_rest_restore_take: () => (this.cleared ? this.restore : null),
    at_rest_restore_done: () => this.drop(),
    at_rest_clear_again: () => false,
    at_rest_keep_unreadable: ({ data }) => {
      const name = `unreadable-${(this.clock += 1)}.json`;
      this.unreadable.set(name, String(data));
      return `/data/${name}`;
    },
    at_rest_unreadable_list: () => [...this.unreadable].sort(([a], [b]) => Number(a.slice(11, -5)) - Number(b.slice(11, -5))),
    at_rest_unreadable_recovered: ({ name }) => {
      const n = String(name);
      this.unreadable.delete(n);
      this.recovered.push(`recovered-${n.slice(11)}`);
      return null;
    },
    at_rest_recovery_save: ({ id, data }) => {
      this.records.set(String(id), String(data));
      return null;
    },
    at_rest_recovery_list: () => [...this.records],
    at_rest_recovery_forget: ({ id }) => {
      this.records.delete(String(id));
      return null;
    },
    page_ready: () => null,
  };
  readonly recovered: string[] = [];

  /** What libsecret's lookup answers: whether an item is listed, and its secret if it can be read. */
  private lookup(): { listed: boolean; secret: string | null } {
    if (this.keychainError) throw this.keychainError;
    return { listed: this.secret !== null, secret: this.keychainLocked ? null : this.secret };
  }

  /** The shell's rule over that lookup: an item that gives no secret is locked, never missing. */
  private keyRule(create: boolean): string | null {
    const found = this.lookup();
    if (found.listed && found.secret === null) throw 'the keychain is locked';
    if (found.secret && /^[A-Za-z0-9+/]{43}=$/.test(found.secret)) return found.secret;
    if (!create) return null;
    if (this.keychainLocked) throw 'Cannot create an item in a locked collection';
    const bytes = crypto.getRandomValues(new Uint8Array(32));
    this.secret = btoa(String.fromCharCode(...bytes));
    return this.secret;
  }

  private changeInterim(key: string, keep: boolean): true {
    if (this.keychainError) throw this.keychainError;
    if (this.keychainLocked) throw 'the keychain is locked';
    const rest = this.interim.filter((k) => k !== key);
    this.interim = keep ? [...rest, key] : rest;
    return true;
  }

  private drop(): null {
    this.restore = null;
    this.cleared = false;
    return null;
  }

  invoke(cmd: string, args: Record<string, unknown>): Promise<unknown> {
    this.calls.push(cmd);
    const handler = this.handlers[cmd];
    if (!handler) return Promise.reject(`command ${cmd} not found`);
    try {
      return Promise.resolve(handler(args));
    } catch (e) {
      return Promise.reject(e);
    }
  }

  listen(): () => void {
    return () => undefined;
  }

  /** What the restart and the start-up step do: the web view's storage emptied, the copy waiting. */
  async restart(): Promise<void> {
    localStorage.clear();
    await clearIdb();
    this.cleared = this.restore !== null;
  }

  enter(): this {
    Object.defineProperty(window, '__QUORVANE__', { value: this, configurable: true });
    return this;
  }
}

export function leaveShell(): void {
  delete (window as { __QUORVANE__?: ShellBridge }).__QUORVANE__;
}

/**
 * Web storage with its operations on the prototype, as browsers have it (the test environment
 * binds them to each object, out of reach of the wrappers).
 */
class TestStorage {
  readonly #data = new Map<string, string>();
  get length(): number {
    return this.#data.size;
  }
  key(i: number): string | null {
    return [...this.#data.keys()][i] ?? null;
  }
  getItem(key: string): string | null {
    return this.#data.get(String(key)) ?? null;
  }
  setItem(key: string, value: string): void {
    this.#data.set(String(key), String(value));
  }
  removeItem(key: string): void {
    this.#data.delete(String(key));
  }
  clear(): void {
    this.#data.clear();
  }
}

Object.defineProperty(globalThis, 'Storage', { value: TestStorage, configurable: true, writable: true });
for (const name of ['localStorage', 'sessionStorage']) Object.defineProperty(window, name, { value: new TestStorage(), configurable: true });

// The storage operations as they were, put back after each test, since the bootstrap replaces
// them for the page's life.
const original = { get: Storage.prototype.getItem, set: Storage.prototype.setItem, remove: Storage.prototype.removeItem };

export function unwrapStorage(): void {
  Storage.prototype.getItem = original.get;
  Storage.prototype.setItem = original.set;
  Storage.prototype.removeItem = original.remove;
}

/** Settles with "pending" when the promise has not settled after a few turns. */
export async function settled<T>(p: Promise<T>, turns = 50): Promise<T | 'pending'> {
  let out: T | 'pending' = 'pending';
  void p.then((v) => (out = v));
  for (let i = 0; i < turns && out === 'pending'; i++) await new Promise((r) => setTimeout(r, 5));
  return out;
}
