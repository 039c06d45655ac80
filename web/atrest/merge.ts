/** The kinds whose entities a recovered snapshot takes over from the current one. */
export const MERGE_KINDS = ['tasks', 'lists', 'tags', 'habits', 'habitLogs', 'countdowns', 'focusSessions', 'goals', 'dayNotes'] as const;

type Entity = { id?: unknown };
type Obj = Record<string, unknown>;

function isObject(v: unknown): v is Obj {
  return typeof v === 'object' && v !== null && !Array.isArray(v);
}

function entities(value: unknown): Entity[] {
  return Array.isArray(value) ? value.filter(isObject) : [];
}

/**
 * The recovered snapshot with what was made since: the current entities it lacks are appended
 * after its own and marked dirty, so sync uploads them. Entities in both come from the recovered.
 * `isUntouchedSample` leaves out sample tasks the user never edited.
 */
export function mergeRecoveredSnapshot(recovered: unknown, current: unknown, isUntouchedSample: (task: Obj) => boolean = () => false): unknown {
  if (!isObject(recovered) || !isObject(current)) return recovered;
  const result: Obj = { ...recovered };
  const dirty: unknown[] = Array.isArray(recovered.dirty) ? [...(recovered.dirty as unknown[])] : [];
  for (const kind of MERGE_KINDS) {
    const own = recovered[kind];
    const have = new Set(entities(own).map((e) => e.id));
    const added = entities(current[kind]).filter((e) => typeof e.id === 'string' && !have.has(e.id) && !(kind === 'tasks' && isUntouchedSample(e as Obj)));
    if (added.length === 0) continue;
    result[kind] = [...(Array.isArray(own) ? own : []), ...added];
    for (const e of added) dirty.push(`${kind}:${e.id as string}`);
  }
  result.dirty = dirty;
  return result;
}
