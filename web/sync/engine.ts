// Keeps the store and the service in step: each exchange uploads a batch of dirty records (sealed)
// and downloads what the service received since the cursor, for the own scope and every share.
import { t } from '../i18n';
import { CHANGE_KINDS, KINDS_BEFORE_1_4_2, SETTINGS_ID, defaultSettings, emptyChanges } from '../model';
import type { ChangeKind, ChangeSet, Task } from '../model';
import { reminderCopies, reminderInstants } from '../reminders';
import type { CopyCipher } from '../reminders';
import type { DirtySelection, VeskStore } from '../store';
import { ApiError } from './apiError';
import { decryptChanges } from './entityCipher';
import type { EncryptedChangeSet, EncryptedEntity, EntityCipher } from './entityCipher';
import type { SyncRequest, SyncResponse, SyncScopeRequest, SyncScopeResponse } from './types';
import { validateEncryptedChanges, validateEncryptedEntity } from './validate';

export const PUSH_LIMITS = { maxEntities: 250, maxBytes: 524_288 } as const;
export const PAGE_SPACING_MS = 1_100;
export const URGENT_REMINDER_MS = 900_000;
export const SYNC_LOG_MAX = 30;
export const TRAY_MAX_INTERVAL_MS = 120_000;

const DEFAULT_INTERVAL_MS = 60_000;
const DEFAULT_MAX_INTERVAL_MS = 900_000;
const DEFAULT_DEBOUNCE_MS = 1_500;
const IDLE_GROWTH_CAP = 8;
const RUN_CAP = 400;
const CLOCK_THRESHOLD_MS = 5_000;
const THROTTLE_DEFAULT_MS = 60_000;
const COPY_CAP = 500;

export type SyncStatus = 'idle' | 'syncing' | 'unauthorized' | 'locked' | 'offline' | 'throttled' | 'error';

export interface SyncCounts {
  sent: number;
  received: number;
  /** Records kept back because they failed the upload checks; they stay dirty. */
  rejected?: string[];
  /** Records received that did not open; the cursor stays before them, so the next run asks again. */
  undecryptable?: number;
  /** Records received since the engine started that opened but were too damaged to keep. */
  keptAside?: number;
}

export interface ShareScope {
  cipher: EntityCipher;
  canPush: boolean;
}

export interface SyncEngineOptions {
  intervalMs?: number;
  maxIntervalMs?: number;
  debounceMs?: number;
  minGapMs?: number;
  backgroundPoll?: boolean;
  shouldSync?: () => boolean;
  getCipher?: () => EntityCipher | null;
  getShares?: () => ReadonlyMap<string, ShareScope>;
  onStatus?: (status: SyncStatus, error?: string, counts?: SyncCounts) => void;
  onShareRevoked?: (shareId: string) => void;
  onSharesChanged?: (version: number) => void;
  /** The service refused changes sealed with a list key that a rotation replaced: fetch the newest. */
  refreshShareKeys?: () => Promise<void>;
  onInboxPending?: (count: number) => void;
}

/** The part of the service client the engine speaks to. */
export interface SyncApi {
  isSignedIn(): boolean;
  sync(request: SyncRequest): Promise<SyncResponse>;
}

/** Time as the engine sees it; tests pass their own. */
export interface EngineClock {
  now(): number;
  sleep(ms: number): Promise<void>;
  setTimer(fn: () => void, ms: number): unknown;
  clearTimer(handle: unknown): void;
}

const realClock: EngineClock = {
  now: () => Date.now(),
  sleep: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
  setTimer: (fn, ms) => setTimeout(fn, ms),
  clearTimer: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
};

type Seen = Partial<Record<ChangeKind, Set<string>>>;

interface ScopeRun {
  /** The cursor the next request of this run sends. */
  next: number;
  /** The cursor stored while a record of this scope did not open: before it, never past it. */
  held: number | null;
  resync: Seen | null;
  /** A record of the running resync did not open, so what is missing cannot be told from what is gone. */
  resyncFailed: boolean;
}

/** A stop came while the run was waiting: nothing of its replies may land. */
class Stale extends Error {}

const OWN = '';

function noteSeen(seen: Seen, changes: ChangeSet): void {
  for (const kind of CHANGE_KINDS) {
    const records = changes[kind] as { id: string }[];
    if (records.length === 0) continue;
    const set = (seen[kind] ??= new Set());
    for (const r of records) set.add(r.id);
  }
}

function countOf(changes: ChangeSet): number {
  let n = 0;
  for (const kind of CHANGE_KINDS) n += changes[kind].length;
  return n;
}

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

/** Reminder copies are sealed like records of their own kind; the label carries the kind. */
function copyCipher(cipher: EntityCipher): CopyCipher {
  return { encryptEntity: (kind, entity) => cipher.encryptEntity(kind as ChangeKind, entity as never) };
}

export class SyncEngine {
  status: SyncStatus = 'idle';
  lastError: string | null = null;
  lastSyncedAt: number | null = null;
  undecryptable = 0;
  /** Received records left out as damaged since the engine started; the cursor goes past them. */
  keptAside = 0;
  sharesVersion: number | null = null;
  idleRounds = 0;
  stopped = true;

  private options: SyncEngineOptions;
  private timer: unknown = null;
  private debounce: unknown = null;
  private retry: unknown = null;
  private running: Promise<void> | null = null;
  private again = false;
  private unsubscribe: (() => void) | null = null;
  /** Counts stops; a run that finds it changed after a wait drops what it got. */
  private epoch = 0;
  private readonly copyTargets = new Map<string, boolean>();
  private readonly owedCopies = new Map<string, Set<string>>();

  constructor(
    private readonly store: VeskStore,
    private readonly api: SyncApi,
    options: SyncEngineOptions = {},
    private readonly clock: EngineClock = realClock,
  ) {
    this.options = { ...options };
  }

  // ---- schedule -----------------------------------------------------------------------------

  start(): void {
    if (!this.stopped) return;
    this.stopped = false;
    this.idleRounds = 0;
    this.armTimer();
    this.unsubscribe = this.store.subscribe((next, prev) => {
      if (next.dirty === prev.dirty) return;
      for (const key of next.dirty.keys()) {
        if (!prev.dirty.has(key)) {
          this.scheduleSoon();
          return;
        }
      }
    });
    void this.syncNow();
  }

  /**
   * Ends everything of the session: a request still out is left to run, but nothing of its reply
   * is applied or reported, and what the engine learnt of the account is forgotten with it.
   */
  stop(): void {
    this.stopped = true;
    this.epoch++;
    for (const handle of [this.timer, this.debounce, this.retry]) if (handle !== null) this.clock.clearTimer(handle);
    this.timer = this.debounce = this.retry = null;
    this.unsubscribe?.();
    this.unsubscribe = null;
    this.running = null;
    this.again = false;
    this.lastSyncedAt = null;
    this.undecryptable = 0;
    this.keptAside = 0;
    this.sharesVersion = null;
    this.idleRounds = 0;
    this.copyTargets.clear();
    this.owedCopies.clear();
  }

  configure(options: SyncEngineOptions): void {
    const before = this.options;
    this.options = { ...before, ...options };
    const pollChanged = (before.backgroundPoll ?? true) !== (this.options.backgroundPoll ?? true);
    const capChanged = before.maxIntervalMs !== this.options.maxIntervalMs && this.timer !== null;
    if ((pollChanged || capChanged) && !this.stopped) this.armTimer();
  }

  nextDelay(): number {
    const interval = this.options.intervalMs ?? DEFAULT_INTERVAL_MS;
    const cap = this.options.maxIntervalMs ?? DEFAULT_MAX_INTERVAL_MS;
    return Math.min(interval * 2 ** Math.min(this.idleRounds, IDLE_GROWTH_CAP), cap);
  }

  private armTimer(): void {
    if (this.timer !== null) this.clock.clearTimer(this.timer);
    this.timer = null;
    if (this.stopped || this.options.backgroundPoll === false) return;
    this.timer = this.clock.setTimer(() => {
      this.timer = null;
      if (this.options.shouldSync && !this.options.shouldSync()) this.armTimer();
      else void this.syncNow();
    }, this.nextDelay());
  }

  scheduleSoon(): void {
    if (this.stopped) return;
    this.idleRounds = 0;
    if (this.debounce !== null) this.clock.clearTimer(this.debounce);
    const since = this.lastSyncedAt === null ? Infinity : this.clock.now() - this.lastSyncedAt;
    const wait = Math.max(this.options.debounceMs ?? DEFAULT_DEBOUNCE_MS, (this.options.minGapMs ?? 0) - since);
    this.debounce = this.clock.setTimer(() => {
      this.debounce = null;
      void this.syncNow();
    }, wait);
  }

  learnTargets(scope: string, wanted: boolean): void {
    this.copyTargets.set(scope, wanted);
  }

  syncNow(): Promise<void> {
    if (this.running) {
      this.again = true;
      return this.running;
    }
    const epoch = this.epoch;
    const current = this.run().finally(() => {
      if (this.running === current) this.running = null;
      if (epoch !== this.epoch) return;
      if (this.again && !this.stopped) {
        this.again = false;
        void this.syncNow();
      } else this.armTimer();
    });
    this.running = current;
    return current;
  }

  /** Waits for a running run, then runs once more. */
  async flush(): Promise<void> {
    if (this.running) await this.running.catch(() => undefined);
    await this.syncNow();
  }

  // ---- a run --------------------------------------------------------------------------------

  private setStatus(status: SyncStatus, error?: string, counts?: SyncCounts): void {
    this.status = status;
    this.lastError = error ?? null;
    this.options.onStatus?.(status, error, counts);
  }

  private async run(): Promise<void> {
    if (this.stopped) return;
    if (!this.api.isSignedIn()) return this.setStatus('unauthorized');
    // Without a data key nothing is sent or received, so nothing leaves in the clear.
    const cipher = this.options.getCipher?.() ?? null;
    if (!cipher) return this.setStatus('locked');
    this.setStatus('syncing');
    const counts = { sent: 0, received: 0 };
    const rejected = new Set<string>();
    this.undecryptable = 0;
    const epoch = this.epoch;
    try {
      const caughtUp = await this.exchanges(cipher, counts, rejected, epoch);
      this.afterRun(caughtUp, counts, rejected);
    } catch (error) {
      if (error instanceof Stale || epoch !== this.epoch) return;
      this.fail(error, rejected);
    }
  }

  /** Waits for something outside; answers only while the engine has not been stopped meanwhile. */
  private async after<T>(epoch: number, pending: Promise<T>): Promise<T> {
    const value = await pending;
    if (epoch !== this.epoch) throw new Stale();
    return value;
  }

  private async exchanges(cipher: EntityCipher, counts: SyncCounts, rejected: Set<string>, epoch: number): Promise<boolean> {
    const state = () => this.store.getState();
    let cursor = state().cursor;
    const known = state().kindsKnown ?? KINDS_BEFORE_1_4_2;
    if (cursor > 0 && CHANGE_KINDS.some((k) => k !== 'comments' && k !== 'activity' && !known.includes(k))) cursor = 0;
    const scopes = new Map<string, ScopeRun>([[OWN, scopeRun(cursor)]]);
    let caughtUp = false;
    let paceFrom: number | null = null;
    let renewedKeys = false;
    for (let n = 0; n < RUN_CAP; n++) {
      const shares = this.options.getShares?.() ?? new Map<string, ShareScope>();
      const pullOnly = !caughtUp && state().dirty.size > 0;
      const selection: DirtySelection = pullOnly
        ? { changes: emptyChanges(), taken: new Map(), more: true, shares: new Map() }
        : state().takeDirty(PUSH_LIMITS, { canPush: (id) => shares.get(id)?.canPush ?? false });
      const request = this.buildRequest(scopes.get(OWN)!.next, selection, cipher, shares, scopes, rejected);
      const uploading = request.uploaded > 0;
      if (paceFrom !== null) {
        const gap = Math.max(PAGE_SPACING_MS, this.options.minGapMs ?? 0);
        const wait = paceFrom + gap - this.clock.now();
        if (wait > 0) await this.after(epoch, this.clock.sleep(wait));
        paceFrom = null;
      }
      const startedAt = this.clock.now();
      let reply: SyncResponse;
      try {
        reply = await this.after(epoch, this.api.sync(request.body));
      } catch (error) {
        // Sealed again with the newest key at the next turn; a second refusal in one run is an error.
        if (!isStaleKeyVersion(error) || renewedKeys || !this.options.refreshShareKeys) throw error;
        renewedKeys = true;
        await this.after(epoch, this.options.refreshShareKeys());
        continue;
      }
      const response = readReply(reply);
      for (const scope of request.copiesSent) this.owedCopies.delete(scope);
      this.learnTargets(OWN, response.reminderTargets === true);
      let more = this.applyScope(OWN, cipher, response, scopes, counts);
      for (const [id, scoped] of Object.entries(response.shares ?? {})) {
        if (scoped.revoked) {
          state().removeShareLocally(id);
          this.options.onShareRevoked?.(id);
          continue;
        }
        const scope = shares.get(id);
        if (!scope) continue;
        this.learnTargets(id, scoped.reminderTargets === true);
        if (this.applyScope(id, scope.cipher, scoped, scopes, counts)) more = true;
      }
      if (typeof response.now === 'number' && Number.isFinite(response.now)) {
        const offset = response.now - this.clock.now();
        state().setClockOffset(Math.abs(offset) > CLOCK_THRESHOLD_MS ? offset : 0);
      }
      if (!more) caughtUp = true;
      state().clearDirty(request.accepted);
      state().clearImported(request.imported);
      counts.sent += request.uploaded;
      this.noteShares(response);
      if (typeof response.inbox === 'number' && response.inbox > 0) this.options.onInboxPending?.(response.inbox);
      // A batch whose every record was kept back cannot make progress by repeating it.
      const moreUp = selection.more && (pullOnly || uploading);
      if (moreUp && !pullOnly) paceFrom = startedAt;
      if (!more && !moreUp) break;
    }
    return caughtUp;
  }

  private buildRequest(cursor: number, selection: DirtySelection, cipher: EntityCipher, shares: ReadonlyMap<string, ShareScope>, scopes: Map<string, ScopeRun>, rejected: Set<string>) {
    const accepted = new Map(selection.taken);
    let uploaded = 0;
    const seal = (set: ChangeSet, scopeCipher: EntityCipher): EncryptedChangeSet => {
      const out = {} as EncryptedChangeSet;
      for (const kind of CHANGE_KINDS) {
        const list: EncryptedEntity[] = [];
        for (const entity of set[kind]) {
          const key = `${kind}:${entity.id}`;
          let sealed: EncryptedEntity | null;
          try {
            sealed = validateEncryptedEntity(scopeCipher.encryptEntity(kind, entity as never));
          } catch {
            sealed = null;
          }
          // The service would refuse the whole batch; keep this one back, dirty, and say so.
          if (!sealed) {
            accepted.delete(key);
            rejected.add(key);
            continue;
          }
          list.push(sealed);
          uploaded++;
        }
        out[kind] = list;
      }
      return out;
    };
    const body: SyncRequest = { cursor, changes: seal(selection.changes, cipher) };
    const state = this.store.getState();
    const uploadedTasks: Task[] = [...selection.changes.tasks];
    // Scopes whose owed copies this request carries; their debt is settled once it succeeds.
    const copiesSent: string[] = [];
    const ownCopies = this.copiesFor(OWN, selection.changes.tasks, cipher);
    if (ownCopies) body.reminders = ownCopies;
    if (this.copyTargets.get(OWN) === true) copiesSent.push(OWN);
    if (scopes.get(OWN)?.resync) body.resync = true;
    if (shares.size > 0) {
      body.shares = {};
      for (const [id, scope] of shares) {
        const set = selection.shares.get(id) ?? emptyChanges();
        uploadedTasks.push(...set.tasks);
        const entry: SyncScopeRequest = {
          cursor: scopes.get(id)?.next ?? state.shareCursors.get(id) ?? 0,
          changes: seal(set, scope.cipher),
        };
        if (scopes.get(id)?.resync) entry.resync = true;
        const copies = this.copiesFor(id, set.tasks, scope.cipher);
        if (copies) entry.reminders = copies;
        if (this.copyTargets.get(id) === true) copiesSent.push(id);
        body.shares[id] = entry;
      }
    }
    // A task held back keeps its imported mark: the service has not taken it yet.
    const imported = uploadedTasks.filter((t) => state.imported.has(t.id) && accepted.has(`tasks:${t.id}`)).map((t) => t.id);
    if (imported.length > 0) body.imported = imported;
    if (this.remindsSoon(uploadedTasks)) body.urgent = true;
    return { body, accepted, uploaded, imported, copiesSent };
  }

  private remindsSoon(tasks: readonly Task[]): boolean {
    if (tasks.length === 0) return false;
    const state = this.store.getState();
    const settings = state.settings.get(SETTINGS_ID) ?? defaultSettings(0);
    const candidates: Task[] = [];
    for (const task of tasks) {
      candidates.push({ ...task, status: 'open', deleted: false });
      const shadow = state.shadow.get(`tasks:${task.id}`) as Task | undefined;
      if (shadow) candidates.push({ ...shadow, status: 'open', deleted: false });
    }
    const now = this.clock.now();
    return reminderInstants(candidates, settings.constantReminder, settings).some((r) => r.at > now - 60_000 && r.at <= now + URGENT_REMINDER_MS);
  }

  private copiesFor(scope: string, uploaded: readonly Task[], cipher: EntityCipher): Record<string, unknown[]> | null {
    const owed = this.owedCopies.get(scope) ?? new Set<string>();
    if (this.copyTargets.get(scope) !== true) {
      if (uploaded.length === 0) return null;
      const out: Record<string, unknown[]> = {};
      for (const task of uploaded) {
        if (owed.size < COPY_CAP) owed.add(task.id);
        out[task.id] = [];
      }
      this.owedCopies.set(scope, owed);
      return out;
    }
    const state = this.store.getState();
    const shareId = scope === OWN ? null : scope;
    const tasks: Task[] = [...uploaded];
    const ids = new Set(uploaded.map((t) => t.id));
    const gone: string[] = [];
    for (const id of owed) {
      if (ids.has(id)) continue;
      const task = state.tasks.get(id);
      if (task && (task.shareId ?? null) === shareId) tasks.push(task);
      else gone.push(id);
    }
    const chosen = tasks.slice(0, COPY_CAP);
    const settings = state.settings.get(SETTINGS_ID) ?? defaultSettings(0);
    const copies = reminderCopies(chosen, { now: this.clock.now(), tasks: state.tasks, lists: state.lists, settings }, copyCipher(cipher));
    const out: Record<string, unknown[]> = Object.fromEntries(copies);
    for (const id of gone) out[id] = [];
    return Object.keys(out).length > 0 ? out : null;
  }

  /**
   * Decrypts and applies one scope's page; answers whether the scope has more waiting. A record
   * that does not open is never stepped over: the stored cursor stays where this page began, so
   * the next run asks for it again, while this run reads on.
   */
  private applyScope(scope: string, cipher: EntityCipher, page: SyncScopeResponse | SyncResponse, scopes: Map<string, ScopeRun>, counts: SyncCounts): boolean {
    const shareId = scope === OWN ? null : scope;
    const state = this.store.getState();
    let run = scopes.get(scope);
    if (!run) scopes.set(scope, (run = scopeRun(state.shareCursors.get(scope) ?? 0)));
    const checked = validateEncryptedChanges(page.changes ?? {}, Infinity);
    const { changes, failed } = decryptChanges(cipher, checked!.changes);
    const unopened = failed + checked!.rejected;
    this.undecryptable += unopened;
    counts.received += countOf(changes);
    if (unopened > 0) run.held ??= run.next;
    this.keptAside += state.applyServerChanges(changes, run.held ?? page.cursor, { caughtUp: !page.hasMore, shareId });
    run.next = page.cursor;
    if (page.resync && !run.resync) run.resync = {};
    if (run.resync) {
      noteSeen(run.resync, changes);
      if (unopened > 0) run.resyncFailed = true;
      if (!page.hasMore) {
        // Records that did not open may still exist: nothing is taken for gone on their account.
        if (!run.resyncFailed) state.reconcileAfterResync(run.resync, shareId);
        run.resync = null;
        run.resyncFailed = false;
      }
    }
    return page.hasMore === true;
  }

  private noteShares(response: SyncResponse): void {
    const version = response.sharesVersion;
    if (typeof version !== 'number' || version === this.sharesVersion) return;
    const first = this.sharesVersion === null;
    this.sharesVersion = version;
    if (!(first && version === 0)) this.options.onSharesChanged?.(version);
  }

  private afterRun(caughtUp: boolean, counts: SyncCounts, rejected: Set<string>): void {
    const state = this.store.getState();
    this.lastSyncedAt = this.clock.now();
    const known = state.kindsKnown;
    if (caughtUp && (!known || CHANGE_KINDS.some((k) => !known.includes(k)))) state.setKindsKnown(CHANGE_KINDS);
    const moved = counts.sent + counts.received > 0;
    this.idleRounds = moved ? 0 : this.idleRounds + 1;
    const problems = [...(rejected.size > 0 ? [rejectedText(rejected)] : []), ...(this.undecryptable > 0 ? [t('keys.itemsCouldNotBeDecrypted', { count: this.undecryptable })] : [])];
    this.setStatus('idle', problems.length > 0 ? problems.join('; ') : undefined, {
      ...counts,
      ...(rejected.size > 0 ? { rejected: [...rejected] } : {}),
      undecryptable: this.undecryptable,
      keptAside: this.keptAside,
    });
    if (this.uploadLeft(rejected) || this.copiesOwed()) this.scheduleSoon();
  }

  private uploadLeft(rejected: ReadonlySet<string>): boolean {
    const shares = this.options.getShares?.() ?? new Map<string, ShareScope>();
    const left = this.store.getState().takeDirty(PUSH_LIMITS, { canPush: (id) => shares.get(id)?.canPush ?? false });
    for (const key of left.taken.keys()) if (!rejected.has(key)) return true;
    return false;
  }

  private copiesOwed(): boolean {
    for (const [scope, owed] of this.owedCopies) if (owed.size > 0 && this.copyTargets.get(scope) === true) return true;
    return false;
  }

  private fail(error: unknown, rejected: Set<string>): void {
    const message = messageOf(error);
    const note = rejected.size > 0 ? `${message}; ${rejectedText(rejected)}` : message;
    if (!(error instanceof ApiError)) return this.setStatus('error', note);
    if (error.status === 0) return this.setStatus('offline', note);
    if (error.status === 401) return this.setStatus('unauthorized', note);
    if (error.status === 428) return this.setStatus('locked', note);
    if (error.status === 429) {
      if (this.retry !== null) this.clock.clearTimer(this.retry);
      this.retry = this.clock.setTimer(() => {
        this.retry = null;
        void this.syncNow();
      }, error.retryAfterMs ?? THROTTLE_DEFAULT_MS);
      return this.setStatus('throttled', note);
    }
    return this.setStatus('error', note);
  }
}

function isStaleKeyVersion(error: unknown): boolean {
  return error instanceof ApiError && error.status === 409 && error.code === 'stale_key_version';
}

function scopeRun(cursor: number): ScopeRun {
  return { next: cursor, held: null, resync: null, resyncFailed: false };
}

function isScopeReply(value: unknown): boolean {
  if (typeof value !== 'object' || value === null) return false;
  const page = value as Partial<SyncScopeResponse>;
  const cursorOk = typeof page.cursor === 'number' && Number.isSafeInteger(page.cursor) && page.cursor >= 0;
  return cursorOk && validateEncryptedChanges(page.changes ?? {}, Infinity) !== null;
}

/** A reply that cannot be read is refused whole, before anything of it is applied. */
function readReply(reply: SyncResponse): SyncResponse {
  const shares = reply?.shares;
  const sharesOk =
    shares === undefined || (typeof shares === 'object' && shares !== null && Object.values(shares).every((page) => (page as SyncScopeResponse)?.revoked === true || isScopeReply(page)));
  if (!isScopeReply(reply) || !sharesOk) throw new Error(t('settings.syncBadReply'));
  return reply;
}

function rejectedText(keys: ReadonlySet<string>): string {
  const names = [...keys].slice(0, 5).join(', ') + (keys.size > 5 ? ` (+${keys.size - 5})` : '');
  return t('settings.notUploaded', { names });
}
