// Long work on the page's thread written as steps (a generator that yields between them), so one
// piece of code can run at once where a caller needs the result now, or in short turns where the
// page must keep drawing and answering meanwhile.

export type Steps<T> = Generator<void, T>;

export function runSteps<T>(steps: Steps<T>): T {
  for (;;) {
    const next = steps.next();
    if (next.done) return next.value;
  }
}
