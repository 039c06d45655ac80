import { useCallback, useRef, useState } from 'react';
import { t } from '../i18n';
import { uiStore } from '../shell';
import { handleReauthRequired } from '../sync';

/** What a failure says; one that says nothing (no message, an empty text, an object) is "Something went wrong". */
export function errorText(error: unknown): string {
  const message = typeof error === 'string' ? error : typeof error === 'object' && error !== null && 'message' in error ? error.message : null;
  return typeof message === 'string' && message.trim() ? message : t('common.somethingWentWrong');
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
