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
 * What `answer` gives, or a failure naming `what` once `clock` has run `ms` past its reading now
 * without it. The clock is the wall's unless given: one that stands still through part of the wait
 * bounds only the rest, for a wait of which only that part may never answer. Looked at again
 * whenever the bound could next be due.
 */
export function settledWithin<T>(answer: Promise<T>, ms: number, what: string, clock: () => number = Date.now): Promise<T> {
  const from = clock();
  return new Promise<T>((resolve, reject) => {
    let timer: ReturnType<typeof setTimeout> | undefined;
    const look = () => {
      const left = ms - (clock() - from);
      if (left > 0) timer = setTimeout(look, left);
      else reject(new Error(`${what} did not finish within ${ms} ms`));
    };
    timer = setTimeout(look, ms);
    answer.then(
      (value) => (clearTimeout(timer), resolve(value)),
      (error: unknown) => (clearTimeout(timer), reject(error)),
    );
  });
}
