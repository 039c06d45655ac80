/**
 * The open modal dialogs, oldest first: those still open keep their place, newly opened ones
 * go on top in document order. The last one is the top-most.
 */
export function nextDialogStack<T>(stack: readonly T[], openNow: readonly T[]): T[] {
  const kept = stack.filter((d) => openNow.includes(d));
  return [...kept, ...openNow.filter((d) => !kept.includes(d))];
}

const TEXT_INPUT_EXCLUDED = new Set(['hidden', 'checkbox', 'radio', 'file']);

/** The first enabled text input or text area of a dialog's body, which takes the focus. */
export function firstTextField(body: ParentNode): HTMLElement | null {
  for (const el of body.querySelectorAll<HTMLElement>('input, textarea')) {
    if ((el as HTMLInputElement | HTMLTextAreaElement).disabled) continue;
    if (el instanceof HTMLInputElement && TEXT_INPUT_EXCLUDED.has(el.type)) continue;
    return el;
  }
  return null;
}
