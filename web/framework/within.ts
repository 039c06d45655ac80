/**
 * What `answer` gives, or `late` once `ms` have passed without it: for a wait on something that
 * may never answer (a shell call, a storage helper that died). The timer goes with the answer.
 */
export async function within<T, L>(answer: Promise<T>, ms: number, late: L): Promise<T | L> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const timeout = new Promise<L>((resolve) => (timer = setTimeout(() => resolve(late), ms)));
  try {
    return await Promise.race([answer, timeout]);
  } finally {
    clearTimeout(timer);
  }
}

/**
 * `within`, timed by `clock` instead of the wall: one that stands still through part of the wait
 * bounds only the rest. Looked at again whenever the bound could next be due.
 */
function withinClock<T, L>(answer: Promise<T>, ms: number, clock: () => number, late: L): Promise<T | L> {
  const from = clock();
  return new Promise<T | L>((resolve, reject) => {
    let timer: ReturnType<typeof setTimeout> | undefined;
    const look = () => {
      const left = ms - (clock() - from);
      if (left > 0) timer = setTimeout(look, left);
      else resolve(late);
    };
    timer = setTimeout(look, ms);
    answer.then(
      (value) => (clearTimeout(timer), resolve(value)),
      (error: unknown) => (clearTimeout(timer), reject(error)),
    );
  });
}

const LATE = Symbol('late');

/**
 * What `answer` gives, or a failure naming `what` once `ms` have passed without it; by `clock`
 * where given, for a wait of which only part may never answer.
 */
export async function settledWithin<T>(answer: Promise<T>, ms: number, what: string, clock?: () => number): Promise<T> {
  const value = await (clock ? withinClock(answer, ms, clock, LATE) : within(answer, ms, LATE));
  if (value === LATE) throw new Error(`${what} did not finish within ${ms} ms`);
  return value;
}
