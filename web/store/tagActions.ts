import type { Tag } from '../model';
import { PALETTE_OFFSET, normalizeTagName, paletteColor, tagIdForName } from '../model';
import { run, type Ctx } from './context';
import { updateSettingsTx } from './settingsActions';
import { liveTagNames, tagsByName } from './tagIndex';
import type { Tx } from './tx';
import { loadedPart } from './whileLoading';

function liveTagCount(tx: Tx): number {
  return liveTagNames(loadedPart(tx.map('tags'))).length;
}

/**
 * The id a new tag of this name takes. A renamed tag keeps the id its first name gave it, so
 * that id may hold a tag of another name: then the next id derived from the name and a counter
 * is tried. Every device derives the same sequence, so tags made offline still converge. Only
 * an empty slot or a tombstone of this very name is taken.
 */
function freeTagId(tx: Tx, name: string): string {
  for (let n = 1; ; n += 1) {
    const id = n === 1 ? tagIdForName(name) : tagIdForName(`${name}\u0000${n}`);
    const rec = tx.get('tags', id);
    if (!rec || (rec.deleted && rec.name === name)) return id;
  }
}

/** The live tag of a name, made (or revived) when missing. */
export function addTagTx(tx: Tx, name: string, color?: string): Tag | null {
  const clean = normalizeTagName(name);
  if (!clean) return null;
  // While loading, against the tags loaded so far (a tag made meanwhile that turns out to exist
  // gives way to it when the data arrives).
  const existing = tagsByName(loadedPart(tx.map('tags'))).get(clean);
  if (existing && !existing.deleted) return existing;
  const id = freeTagId(tx, clean);
  const old = tx.get('tags', id);
  const tag: Tag = {
    id,
    name: clean,
    color: color ?? paletteColor(liveTagCount(tx), PALETTE_OFFSET.tags),
    createdAt: old?.createdAt ?? tx.stamp,
    updatedAt: tx.stamp,
    deleted: false,
  };
  tx.write('tags', tag);
  return tag;
}

export function ensureTagsTx(tx: Tx, names: readonly string[]): void {
  for (const name of names) addTagTx(tx, name);
}

/** Of live tags sharing a name, the oldest stays; the others become tombstones. */
export function dedupeTagsTx(tx: Tx): number {
  const byName = new Map<string, Tag>();
  const losers: Tag[] = [];
  for (const tag of tx.map('tags').values()) {
    if (tag.deleted) continue;
    const cur = byName.get(tag.name);
    if (!cur) {
      byName.set(tag.name, tag);
      continue;
    }
    const older = cur.createdAt < tag.createdAt || (cur.createdAt === tag.createdAt && cur.id < tag.id);
    losers.push(older ? tag : cur);
    if (!older) byName.set(tag.name, tag);
  }
  for (const tag of losers) tx.write('tags', tx.touch(tag, { deleted: true }));
  return losers.length;
}

export function tagActions(ctx: Ctx) {
  return {
    addTag(name: string, color?: string): Tag | null {
      return run(ctx, (tx) => addTagTx(tx, name, color));
    },
    updateTag(id: string, patch: Partial<Pick<Tag, 'color' | 'sortOrder'>>): void {
      run(ctx, (tx) => {
        const tag = tx.live('tags', id);
        if (tag) tx.write('tags', tx.touch<Tag>(tag, patch));
      });
    },
    deleteTag(id: string): void {
      run(ctx, (tx) => {
        const tag = tx.live('tags', id);
        if (tag) tx.write('tags', tx.touch(tag, { deleted: true }));
      });
    },
    ensureTags(names: readonly string[]): void {
      run(ctx, (tx) => ensureTagsTx(tx, names));
    },
    renameTag(id: string, name: string): void {
      run(ctx, (tx) => {
        const tag = tx.live('tags', id);
        const clean = normalizeTagName(name);
        if (!tag || !clean || clean === tag.name) return;
        for (const task of tx.map('tasks').values()) {
          if (task.deleted || !task.tags.includes(tag.name)) continue;
          const tags: string[] = [];
          for (const t of task.tags) {
            const next = t === tag.name ? clean : t;
            if (!tags.includes(next)) tags.push(next);
          }
          tx.write('tasks', tx.touch(task, { tags }));
        }
        tx.write('tags', tx.touch(tag, { name: clean }));
      });
    },
    arrangeTags(ids: readonly string[]): void {
      run(ctx, (tx) => {
        ids.forEach((id, i) => {
          const tag = tx.live('tags', id);
          if (tag) tx.write('tags', tx.touch(tag, { sortOrder: (i + 1) * 100 }));
        });
        updateSettingsTx(tx, { tagOrder: 'manual' });
      });
    },
    dedupeTags(): number {
      return run(ctx, (tx) => dedupeTagsTx(tx));
    },
  };
}
