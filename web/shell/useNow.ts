import { useEffect, useState } from 'react';

/** Milliseconds until just after the next boundary of the interval. */
export function msToNextTick(now: number, intervalMs: number): number {
  return intervalMs - (now % intervalMs) + 50;
}

/** The current time, renewed just after every interval boundary and when the page shows again. */
export function useNow(intervalMs = 60_000): number {
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    let timer: ReturnType<typeof setTimeout>;
    const tick = () => {
      const at = Date.now();
      setNow(at);
      timer = setTimeout(tick, msToNextTick(at, intervalMs));
    };
    timer = setTimeout(tick, msToNextTick(Date.now(), intervalMs));
    const onVisible = () => {
      if (document.visibilityState !== 'visible') return;
      clearTimeout(timer);
      tick();
    };
    document.addEventListener('visibilitychange', onVisible);
    return () => {
      clearTimeout(timer);
      document.removeEventListener('visibilitychange', onVisible);
    };
  }, [intervalMs]);
  return now;
}
