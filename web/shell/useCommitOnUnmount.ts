import { useEffect, useRef } from 'react';

/**
 * Runs the latest `commit` when the field goes away. A field that saves when left gets no blur when
 * it is removed (the panel closes, another task or page opens by keyboard), so what was typed would
 * be dropped.
 */
export function useCommitOnUnmount(commit: () => void): void {
  const latest = useRef(commit);
  latest.current = commit;
  useEffect(() => () => latest.current(), []);
}
