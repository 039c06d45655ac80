import type { ChangeKind, ChangeSet, Entity, Settings, Task } from '../model';
import { CHANGE_KINDS, SETTINGS_ID, SHARE_KINDS, USER_KINDS, emptyChanges, admitRecord, mergeEntity, sameValue } from '../model';
import { run, type Ctx } from './context';
import { isDeviceOnly } from './deviceOnly';
import { keyOf, splitKey } from './keys';
import { dedupeTagsTx, ensureTagsTx } from './tagActions';
import { deviceOnlyTagNames, tagsByName } from './tagIndex';
import type { Tx } from './tx';
import type { ApplyOptions, DirtyLimits, DirtySelection, SeenIds, ShareRole, TakeDirtyOptions } from './types';

/** Kinds whose records carry the share they belong to. */
const SCOPED: ReadonlySet<ChangeKind> = new Set(SHARE_KINDS);

function scopeOf(record: Entity): string | null {
  return (record as { shareId?: string | null }).shareId ?? null;
}

function withoutStamp(record: Entity): Record<string, unknown> {
  const { updatedAt: _ignored, ...rest } = record;
  return rest;
}

/** Removes every record of a share locally, with its marks, cursor and role. */
export function removeShareTx(tx: Tx, shareId: string): void {
  for (const kind of ['activity', 'comments', 'tasks', 'lists'] as const) {
    const ids: string[] = [];
    for (const rec of tx.map(kind).values()) if (scopeOf(rec) === shareId) ids.push(rec.id);
    for (const id of ids) tx.drop(kind, id);
  }
  const cursors = tx.field('shareCursors');
  if (cursors.has(shareId)) {
    const next = new Map(cursors);
    next.delete(shareId);
    tx.setField('shareCursors', next);
  }
  const roles = tx.field('shareRoles');
  if (roles.has(shareId)) {
    const next = new Map(roles);
    next.delete(shareId);
    tx.setField('shareRoles', next);
  }
}

export function syncActions(ctx: Ctx) {
  return {
    setCurrentUserId(userId: string | null): void {
      if (ctx.get().currentUserId !== userId) ctx.set({ currentUserId: userId });
    },
    setShareRoles(roles: ReadonlyMap<string, ShareRole> | Readonly<Record<string, ShareRole>>): void {
      ctx.set({ shareRoles: roles instanceof Map ? new Map(roles) : new Map(Object.entries(roles)) });
    },
    setClockOffset(offset: number): void {
      if (!Number.isFinite(offset)) return;
      if (Math.abs(offset - ctx.get().clockOffset) > 1000) ctx.set({ clockOffset: offset });
    },
    setKindsKnown(kinds: readonly string[] | null): void {
      ctx.set({ kindsKnown: kinds ? [...kinds] : null });
    },

    takeDirty(limits?: DirtyLimits | null, options: TakeDirtyOptions = {}): DirtySelection {
      const s = ctx.get();
      const result: DirtySelection = { changes: emptyChanges(), taken: new Map(), more: false, shares: new Map() };
      const maxEntities = limits?.maxEntities ?? Infinity;
      const maxBytes = limits?.maxBytes ?? Infinity;
      const countBytes = Number.isFinite(maxBytes);
      let bytes = 0;
      let localTags: Set<string> | null = null;
      for (const key of s.dirty.keys()) {
        const parsed = splitKey(key);
        if (!parsed) continue;
        const { kind, id } = parsed;
        const rec = s[kind].get(id);
        if (!rec) continue;
        if (isDeviceOnly(kind, rec, s.lists, s.tasks)) continue;
        if (kind === 'tags') {
          localTags ??= deviceOnlyTagNames(s.tasks, s.lists);
          if (localTags.has((rec as { name: string }).name)) continue;
        }
        const shareId = scopeOf(rec);
        if (shareId && options.canPush && !options.canPush(shareId)) continue;
        const count = result.taken.size;
        if (count > 0 && (count >= maxEntities || bytes >= maxBytes)) {
          result.more = true;
          break;
        }
        result.taken.set(key, rec.updatedAt);
        ctx.takenCopies.set(key, rec);
        let set: ChangeSet = result.changes;
        if (shareId) {
          let shared = result.shares.get(shareId);
          if (!shared) {
            shared = emptyChanges();
            result.shares.set(shareId, shared);
          }
          set = shared;
        }
        (set[kind] as Entity[]).push(rec);
        if (countBytes) bytes += JSON.stringify(rec).length;
      }
      return result;
    },

    clearDirty(taken: ReadonlyMap<string, number> | Readonly<Record<string, number>>): void {
      const entries = taken instanceof Map ? [...taken] : Object.entries(taken);
      run(ctx, (tx) => {
        for (const [key, stamp] of entries) {
          const copy = ctx.takenCopies.get(key);
          ctx.takenCopies.delete(key);
          const parsed = splitKey(key);
          if (!parsed) continue;
          const rec = tx.get(parsed.kind, parsed.id);
          // Equal stamps are not enough: a change written within the same
          // millisecond as the upload would otherwise be forgotten.
          const unchanged = rec !== undefined && rec.updatedAt === stamp && (!copy || rec === copy || sameValue(rec, copy));
          if (!rec || unchanged) tx.unmark(key);
          else if (copy) {
            tx.setShadow(key, copy);
            tx.mark(key, undefined);
          }
        }
      });
    },

    clearImported(ids: readonly string[]): void {
      const imported = ctx.get().imported;
      if (!ids.some((id) => imported.has(id))) return;
      const next = new Map(imported);
      for (const id of ids) next.delete(id);
      ctx.set({ imported: next });
    },

    /** Applies a page of records from the service; the number left out as damaged. */
    applyServerChanges(changes: Partial<ChangeSet>, cursor: number, options: ApplyOptions = {}): number {
      const shareId = options.shareId ?? null;
      let refused = 0;
      run(ctx, (tx) => {
        if (shareId) tx.setField('shareCursors', new Map(tx.field('shareCursors')).set(shareId, cursor));
        else tx.setField('cursor', cursor);
        const adopting = tx.field('adoptingSettings');
        let settingsCame = false;
        const incomingTags = new Set<string>();
        for (const kind of CHANGE_KINDS) {
          // A shared list's members may only write what belongs to that list.
          if (shareId && !SCOPED.has(kind)) continue;
          const incoming = changes[kind];
          if (!Array.isArray(incoming)) continue;
          for (const raw of incoming as unknown[]) {
            // A record another device could write may still be one this device cannot draw or
            // save: it passes the same gate as a restored one.
            const admitted = admitRecord(kind, raw);
            if ('fault' in admitted) {
              refused += 1;
              continue;
            }
            const r = admitted.record as Entity;
            if (SCOPED.has(kind)) (r as { shareId?: string | null }).shareId = shareId;
            const key = keyOf(kind, r.id);
            const local = tx.get(kind, r.id) as Entity | undefined;
            if (local && SCOPED.has(kind) && scopeOf(local) !== shareId) continue;
            if (kind === 'tasks' && !r.deleted) for (const name of (r as Task).tags ?? []) incomingTags.add(name);
            if (kind === 'settings') {
              settingsCame = true;
              if (adopting) {
                tx.put(kind, r as Settings);
                tx.unmark(key);
                continue;
              }
            }
            if (!local || !tx.dirty.has(key)) {
              if (!local || r.updatedAt >= local.updatedAt) tx.put(kind, r as never);
              tx.unmark(key);
              continue;
            }
            if (sameValue(local, r)) {
              tx.unmark(key);
              continue;
            }
            const merged = mergeEntity(tx.shadow.get(key), local, r);
            if (sameValue(withoutStamp(merged), withoutStamp(r))) {
              tx.put(kind, r as never);
              tx.unmark(key);
              continue;
            }
            tx.put(kind, { ...merged, updatedAt: Math.max(merged.updatedAt, r.updatedAt) + 1 } as never);
            tx.setShadow(key, r);
          }
        }
        if (options.caughtUp !== false) {
          if (adopting && !settingsCame && tx.get('settings', SETTINGS_ID)) tx.mark(keyOf('settings', SETTINGS_ID), undefined);
          if (adopting) tx.setField('adoptingSettings', false);
          const known = tagsByName(tx.map('tags'));
          const missing = [...incomingTags].filter((name) => name && !known.has(name));
          if (missing.length > 0) ensureTagsTx(tx, missing);
        }
        dedupeTagsTx(tx);
      });
      return refused;
    },

    reconcileAfterResync(seen: SeenIds, shareId: string | null = null): void {
      const kinds = shareId ? SHARE_KINDS : USER_KINDS;
      run(ctx, (tx) => {
        for (const kind of kinds) {
          const seenIds = seen[kind];
          const sent = seenIds instanceof Set ? seenIds : new Set(seenIds ?? []);
          const gone: Entity[] = [];
          for (const rec of tx.map(kind).values() as Iterable<Entity>) {
            if (rec.deleted) continue;
            if (SCOPED.has(kind) && scopeOf(rec) !== shareId) continue;
            if (sent.has(rec.id)) continue;
            if (tx.dirty.has(keyOf(kind, rec.id))) continue;
            if (isDeviceOnly(kind, rec, tx.map('lists'), tx.map('tasks'))) continue;
            gone.push(rec);
          }
          for (const rec of gone) tx.put(kind, { ...rec, deleted: true, updatedAt: tx.stamp } as never);
        }
      });
    },

    markAllDirty(): void {
      run(ctx, (tx) => {
        const dirty: string[] = [];
        for (const kind of CHANGE_KINDS) {
          if (kind === 'settings') continue;
          for (const rec of tx.map(kind).values() as Iterable<Entity>) {
            if (rec.deleted || isDeviceOnly(kind, rec, tx.map('lists'), tx.map('tasks'))) continue;
            dirty.push(keyOf(kind, rec.id));
          }
        }
        tx.replaceDirty(dirty);
        tx.setField('cursor', 0);
        tx.setField('shareCursors', new Map());
        tx.setField('adoptingSettings', true);
      });
    },

    adoptRemoteSettings(): void {
      ctx.set({ adoptingSettings: true });
    },

    detachAccount(): void {
      run(ctx, (tx) => {
        const shares = new Set<string>();
        for (const kind of ['lists', 'tasks', 'comments', 'activity'] as const) {
          for (const rec of tx.map(kind).values()) {
            const id = scopeOf(rec);
            if (id) shares.add(id);
          }
        }
        for (const id of shares) removeShareTx(tx, id);
        tx.setField('cursor', 0);
        tx.setField('shareCursors', new Map());
        tx.setField('shareRoles', new Map());
      });
    },

    forgetTasksLocally(ids: readonly string[]): void {
      run(ctx, (tx) => {
        for (const id of ids) tx.drop('tasks', id);
      });
    },

    removeShareLocally(shareId: string): void {
      run(ctx, (tx) => removeShareTx(tx, shareId));
    },

    repairImportedCompletions(): number {
      return run(ctx, (tx) => {
        const live = [...tx.map('tasks').values()].filter((t) => !t.deleted);
        live.sort((a, b) => a.createdAt - b.createdAt);
        const inRun = new Set<string>();
        let start = 0;
        for (let i = 1; i <= live.length; i++) {
          const prev = live[i - 1];
          const cur = live[i];
          if (cur && prev && cur.createdAt - prev.createdAt <= 1000) continue;
          if (i - start >= 20) for (let j = start; j < i; j++) inRun.add(live[j]!.id);
          start = i;
        }
        let count = 0;
        for (const task of live) {
          if (task.status !== 'done' || task.importedDone) continue;
          const early = typeof task.completedAt === 'number' && task.completedAt < task.createdAt;
          if (!early && !inRun.has(task.id)) continue;
          if (tx.write('tasks', tx.touch(task, { importedDone: true }))) count += 1;
        }
        return count;
      });
    },
  };
}
