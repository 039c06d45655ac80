/**
 * Three-way merge of one record: base is the copy both sides last agreed on
 * (absent when the record appeared on both sides independently), local the
 * dirty local copy and remote the service's copy. Pure and deterministic, so
 * every device reaches the same result from the same three inputs.
 */

export type JsonRecord = Record<string, unknown>;

const COUNTER_FIELDS: ReadonlySet<string> = new Set(['progress', 'count']);

function jsonText(value: unknown): string | undefined {
  return value === undefined ? undefined : JSON.stringify(value);
}

/** Identical, or equal JSON texts (key order matters; absent equals undefined). */
export function sameValue(a: unknown, b: unknown): boolean {
  if (a === b) return true;
  if (a === undefined || b === undefined) return false;
  return jsonText(a) === jsonText(b);
}

function isObject(value: unknown): value is JsonRecord {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** An absent value counts as the empty array; any other non-array is none. */
function asArray(value: unknown): unknown[] | null {
  if (Array.isArray(value)) return value;
  if (value === undefined) return [];
  return null;
}

function isIdentified(...arrays: readonly unknown[][]): boolean {
  let any = false;
  for (const arr of arrays) {
    for (const item of arr) {
      if (!isObject(item) || typeof item.id !== 'string') return false;
      any = true;
    }
  }
  return any;
}

function numeric(value: unknown): number {
  return typeof value === 'number' ? value : 0;
}

function stamp(record: JsonRecord): number {
  return numeric(record.updatedAt);
}

function fieldNames(local: JsonRecord, remote: JsonRecord): string[] {
  const names = new Set<string>([...Object.keys(local), ...Object.keys(remote)]);
  names.delete('updatedAt');
  return [...names];
}

function mergeFields(base: JsonRecord, local: JsonRecord, remote: JsonRecord, remoteNewer: boolean): JsonRecord {
  const result: JsonRecord = { ...(remoteNewer ? remote : local) };
  for (const name of new Set([...Object.keys(local), ...Object.keys(remote)])) {
    const localChanged = !sameValue(local[name], base[name]);
    const remoteChanged = !sameValue(remote[name], base[name]);
    if (localChanged && !remoteChanged) setField(result, name, local[name]);
    else if (remoteChanged && !localChanged) setField(result, name, remote[name]);
  }
  return result;
}

function setField(target: JsonRecord, name: string, value: unknown): void {
  if (value === undefined) delete target[name];
  else target[name] = value;
}

function idsOf(items: readonly unknown[]): Map<string, JsonRecord> {
  const byId = new Map<string, JsonRecord>();
  for (const item of items) {
    const rec = item as JsonRecord;
    const id = rec.id as string;
    if (!byId.has(id)) byId.set(id, rec);
  }
  return byId;
}

function mergeArrays(base: readonly unknown[], local: readonly unknown[], remote: readonly unknown[], remoteNewer: boolean): unknown[] {
  const first = remoteNewer ? remote : local;
  const second = remoteNewer ? local : remote;
  if (!isIdentified([...base], [...local], [...remote])) {
    const texts = (arr: readonly unknown[]) => new Set(arr.map((v) => JSON.stringify(v)));
    const inBase = texts(base);
    const inLocal = texts(local);
    const inRemote = texts(remote);
    const seen = new Set<string>();
    const out: unknown[] = [];
    for (const value of [...first, ...second]) {
      const text = JSON.stringify(value);
      if (seen.has(text)) continue;
      const keep = (inLocal.has(text) && inRemote.has(text)) || (!inBase.has(text) && (inLocal.has(text) || inRemote.has(text)));
      if (keep) {
        seen.add(text);
        out.push(value);
      }
    }
    return out;
  }
  const baseById = idsOf(base);
  const localById = idsOf(local);
  const remoteById = idsOf(remote);
  const firstById = remoteNewer ? remoteById : localById;
  const secondById = remoteNewer ? localById : remoteById;
  const order = [...firstById.keys()];
  for (const id of secondById.keys()) if (!firstById.has(id)) order.push(id);
  const out: unknown[] = [];
  for (const id of order) {
    const l = localById.get(id);
    const r = remoteById.get(id);
    const b = baseById.get(id);
    if (l && r) {
      out.push(b ? mergeFields(b, l, r, remoteNewer) : remoteNewer ? r : l);
    } else if (!b) {
      out.push((l ?? r) as JsonRecord);
    }
  }
  return out;
}

function dueKey(record: JsonRecord | undefined): string {
  const due = record?.due;
  if (!isObject(due) || due.date === undefined) return '';
  const time = typeof due.time === 'string' ? due.time : '';
  return `${String(due.date)} ${time}`;
}

function rolledSince(side: JsonRecord, base: JsonRecord): boolean {
  const sideRolled = numeric(side.rolledAt);
  const baseRolled = numeric(base.rolledAt);
  if (sideRolled === baseRolled) return false;
  const sideKey = dueKey(side);
  const baseKey = dueKey(base);
  if (sideKey !== '' && baseKey !== '' && sideKey !== baseKey) return sideKey > baseKey;
  return sideRolled > baseRolled;
}

function rollForward(result: JsonRecord, base: JsonRecord | null | undefined, local: JsonRecord, remote: JsonRecord): void {
  const localRolled = numeric(local.rolledAt);
  const remoteRolled = numeric(remote.rolledAt);
  if (localRolled === remoteRolled) return;
  const larger = remoteRolled > localRolled ? remote : local;
  let winner: JsonRecord;
  if (!base) {
    winner = larger;
  } else {
    const l = rolledSince(local, base);
    const r = rolledSince(remote, base);
    if (!l && !r) return;
    winner = l && r ? larger : l ? local : remote;
  }
  if (Array.isArray(result.subtasks)) {
    const winnerDone = new Set<string>();
    if (Array.isArray(winner.subtasks)) {
      for (const s of winner.subtasks) {
        if (isObject(s) && s.done === true && typeof s.id === 'string') winnerDone.add(s.id);
      }
    }
    result.subtasks = result.subtasks.map((s: unknown) => (isObject(s) ? { ...s, done: typeof s.id === 'string' && winnerDone.has(s.id) } : s));
  }
  if (typeof result.target === 'number') {
    setField(result, 'progress', winner.progress);
    setField(result, 'progressLog', winner.progressLog);
  }
}

/** Merges local and remote against their common base; returns a new record. */
export function mergeEntity<T extends object>(base: T | null | undefined, local: T, remote: T): T {
  const l = local as unknown as JsonRecord;
  const r = remote as unknown as JsonRecord;
  const b = (base ?? null) as JsonRecord | null;
  const remoteNewer = stamp(r) >= stamp(l);
  const newer = remoteNewer ? r : l;
  const result: JsonRecord = { ...newer };
  const names = fieldNames(l, r);
  if (!b) {
    for (const name of names) {
      const la = asArray(l[name]);
      const ra = asArray(r[name]);
      if (la && ra && isIdentified(la, ra)) result[name] = mergeArrays([], la, ra, remoteNewer);
    }
    rollForward(result, null, l, r);
    result.updatedAt = Math.max(stamp(l), stamp(r));
    return result as unknown as T;
  }
  for (const name of names) {
    const localChanged = !sameValue(l[name], b[name]);
    const remoteChanged = !sameValue(r[name], b[name]);
    if (localChanged && !remoteChanged) setField(result, name, l[name]);
    else if (remoteChanged && !localChanged) setField(result, name, r[name]);
    else if (localChanged && remoteChanged) {
      if (COUNTER_FIELDS.has(name)) {
        result[name] = Math.max(0, numeric(l[name]) + numeric(r[name]) - numeric(b[name]));
        continue;
      }
      const la = asArray(l[name]);
      const ra = asArray(r[name]);
      if (la && ra) result[name] = mergeArrays(asArray(b[name]) ?? [], la, ra, remoteNewer);
    }
  }
  rollForward(result, b, l, r);
  if (typeof result.target === 'number' && result.target > 0 && typeof result.progress === 'number') {
    result.progress = Math.min(result.target, Math.max(0, result.progress));
  }
  result.updatedAt = Math.max(stamp(l), stamp(r));
  return result as unknown as T;
}
