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
