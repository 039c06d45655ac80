import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';

export interface AskRequest {
  readonly title: string;
  readonly message?: string;
  readonly input?: { readonly value: string; readonly label: string };
  readonly confirmLabel?: string;
  readonly cancelLabel?: string;
  readonly alternative?: { readonly label: string; readonly value: string };
  readonly danger?: boolean;
  /** A word the user must type before the confirm button works. */
  readonly mustType?: string;
}

/** false (cancelled), "ok" (confirmed without input), the typed text, or the alternative's value. */
export type AskAnswer = false | string;

interface Pending {
  readonly id: number;
  readonly request: AskRequest;
  readonly resolve: (answer: AskAnswer) => void;
}

interface AskState {
  readonly pending: Pending | null;
}

const askStore = createStore<AskState>()(() => ({ pending: null }));
let nextId = 0;

/**
 * Shows the confirmation dialog. A newer request replaces the one on screen, and the replaced
 * one answers false, so that no caller waits forever.
 */
export function ask(request: AskRequest): Promise<AskAnswer> {
  return new Promise<AskAnswer>((resolve) => {
    const replaced = askStore.getState().pending;
    askStore.setState({ pending: { id: ++nextId, request, resolve } });
    replaced?.resolve(false);
  });
}

/** A one-line prompt: the trimmed text, or null when cancelled or left blank. */
export async function askText(title: string, value = '', confirmLabel?: string): Promise<string | null> {
  const answer = await ask({
    title,
    input: { value, label: title },
    ...(confirmLabel === undefined ? {} : { confirmLabel }),
  });
  if (answer === false) return null;
  const text = answer.trim();
  return text === '' ? null : text;
}

/** Answers the request on screen, if it is still the one with this id. */
export function answerAsk(id: number, answer: AskAnswer): void {
  const pending = askStore.getState().pending;
  if (!pending || pending.id !== id) return;
  askStore.setState({ pending: null });
  pending.resolve(answer);
}

/** The request on screen, for the confirmation dialog. */
export function usePendingAsk(): { readonly id: number; readonly request: AskRequest } | null {
  return useStore(askStore, (s) => s.pending);
}

export function pendingAsk(): { readonly id: number; readonly request: AskRequest } | null {
  return askStore.getState().pending;
}

function folded(text: string): string {
  return text
    .trim()
    .toUpperCase()
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '');
}

/** Whether the typed text matches the word to type, ignoring case, accents and outer spaces. */
export function typedWordMatches(typed: string, mustType: string): boolean {
  const wanted = folded(mustType);
  return wanted !== '' && folded(typed) === wanted;
}
