import { useCallback, useEffect, useRef, useState } from 'react';

export interface Draft {
  readonly value: string;
  /** A new text, saved after the delay unless another edit comes first. */
  readonly edit: (next: string) => void;
  /** Saves a pending edit now. */
  readonly flush: () => void;
}

/**
 * A text edited in place and saved a while after the last keystroke. A pending edit is saved with
 * the owner it was typed for when the owner changes or the field goes away, so closing the panel
 * or picking another task never drops what was typed.
 */
export function useDraft(owner: string, saved: string, save: (owner: string, text: string) => void, delayMs: number): Draft {
  const [draft, setDraft] = useState({ owner, value: saved });
  const pending = useRef<{ owner: string; value: string } | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const saveRef = useRef(save);
  saveRef.current = save;

  const flush = useCallback(() => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
    const edit = pending.current;
    pending.current = null;
    if (edit) saveRef.current(edit.owner, edit.value);
  }, []);

  useEffect(() => flush, [owner, flush]);

  const edit = useCallback(
    (next: string) => {
      pending.current = { owner, value: next };
      setDraft({ owner, value: next });
      if (timer.current !== null) clearTimeout(timer.current);
      timer.current = setTimeout(flush, delayMs);
    },
    [owner, delayMs, flush],
  );

  // A stored change (another device, a ticked check) shows unless an edit is under way.
  const value = draft.owner === owner && pending.current ? draft.value : saved;
  return { value, edit, flush };
}
