import { useCallback, useRef, useState } from 'react';
import { uiStore } from '../shell';
import { handleReauthRequired } from '../sync';

function errorText(error: unknown): string {
  return error instanceof Error && error.message ? error.message : String(error);
}

export function toast(text: string): void {
  uiStore.getState().showToast(text);
}

/** Shows an action's failure: a demand to sign in again starts that, anything else is a toast. */
export function showFailure(error: unknown): void {
  if (!handleReauthRequired(error)) toast(errorText(error));
}

export interface Actions {
  readonly isBusy: (name: string) => boolean;
  readonly anyBusy: boolean;
  /** Runs an action under its own busy mark; a second start while it runs is ignored. */
  readonly run: <T>(name: string, action: () => Promise<T>) => Promise<T | undefined>;
}

export function useActions(): Actions {
  const running = useRef(new Set<string>());
  const [, redraw] = useState(0);
  const run = useCallback(async <T>(name: string, action: () => Promise<T>): Promise<T | undefined> => {
    if (running.current.has(name)) return undefined;
    running.current.add(name);
    redraw((n) => n + 1);
    try {
      return await action();
    } catch (error) {
      showFailure(error);
      return undefined;
    } finally {
      running.current.delete(name);
      redraw((n) => n + 1);
    }
  }, []);
  return { isBusy: (name) => running.current.has(name), anyBusy: running.current.size > 0, run };
}
