import type { ChangeKind } from '../model';
import { isChangeKind } from '../model';

/** The dirty/shadow key of a record: its kind, ":" and its id. */
export function keyOf(kind: ChangeKind, id: string): string {
  return `${kind}:${id}`;
}

export function splitKey(key: string): { kind: ChangeKind; id: string } | null {
  const at = key.indexOf(':');
  if (at <= 0) return null;
  const kind = key.slice(0, at);
  if (!isChangeKind(kind)) return null;
  return { kind, id: key.slice(at + 1) };
}

/** Singular kind names written by older versions of the snapshot. */
const OLD_KINDS: Readonly<Record<string, ChangeKind>> = { task: 'tasks', list: 'lists', tag: 'tags' };

export function upgradeKey(key: string): string {
  const at = key.indexOf(':');
  if (at <= 0) return key;
  const renamed = OLD_KINDS[key.slice(0, at)];
  return renamed ? `${renamed}${key.slice(at)}` : key;
}
