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

const LATE = Symbol('late');

/** What `answer` gives, or a failure naming `what` once `ms` have passed without it. */
export async function settledWithin<T>(answer: Promise<T>, ms: number, what: string): Promise<T> {
  const value = await within(answer, ms, LATE);
  if (value === LATE) throw new Error(`${what} did not finish within ${ms} ms`);
  return value;
}
