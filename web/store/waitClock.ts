/**
 * A clock that runs only while something waits (on the database, say): how long, in all, it has
 * waited. Waits may overlap; it runs while any is open.
 */
export interface WaitClock {
  /** Milliseconds waited so far, the wait under way included. */
  waited(): number;
  /** Starts a wait; the function returned ends it (a second call does nothing). */
  begin(): () => void;
  /** `work`, timed as a wait. */
  during<T>(work: Promise<T>): Promise<T>;
}

export function waitClock(now: () => number): WaitClock {
  let open = 0;
  let since = 0;
  let past = 0;
  const begin = () => {
    if (open++ === 0) since = now();
    let ended = false;
    return () => {
      if (ended) return;
      ended = true;
      if (--open === 0) past += now() - since;
    };
  };
  return {
    waited: () => past + (open > 0 ? now() - since : 0),
    begin,
    during: (work) => {
      const end = begin();
      return work.finally(end);
    },
  };
}
