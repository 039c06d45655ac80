// Long work on the page's thread written as steps (a generator that yields between them), so one
// piece of code can run at once where a caller needs the result now, or in short turns where the
// page must keep drawing and answering meanwhile.

export type Steps<T> = Generator<void, T>;

/**
 * Records a step handles before it gives way. Small, because a record can cost a few
 * microseconds on a slow machine (a sort key, a zone's midnight) and the steps run in turns of
 * a few milliseconds: a turn only ends between steps.
 */
export const STEP_RECORDS = 1024;

export function runSteps<T>(steps: Steps<T>): T {
  for (;;) {
    const next = steps.next();
    if (next.done) return next.value;
  }
}

/**
 * A map that can list its entries for reading a slice per step: the store's persistent maps, whose
 * first read of every value walks the whole map in one go.
 */
export interface ListsInSteps {
  listInSteps(): Steps<void>;
}

/** Has `map` list its entries a slice per step, where it can. */
export function* listedInSteps(map: ReadonlyMap<string, unknown>): Steps<void> {
  const listing = (map as Partial<ListsInSteps>).listInSteps;
  if (typeof listing === 'function') yield* listing.call(map);
}
