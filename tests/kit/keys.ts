// Typing as a person does, one key at a time: each character is a keydown, an edit of the field's
// value at the caret and an input event, so a component sees every half-typed state ("4" on the
// way to "45") and not only the finished text.
import { act } from 'react';

type TextField = HTMLInputElement | HTMLTextAreaElement;

function setValue(field: TextField, value: string): void {
  const proto = field instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
  Object.getOwnPropertyDescriptor(proto, 'value')!.set!.call(field, value);
  field.dispatchEvent(new Event('input', { bubbles: true }));
}

/** The caret and selection, or the end of the text where the field has none (number fields). */
function selection(field: TextField): [number, number] {
  let start: number | null = null;
  let end: number | null = null;
  try {
    start = field.selectionStart;
    end = field.selectionEnd;
  } catch {
    // Number fields have no caret to ask for.
  }
  const length = field.value.length;
  return [start ?? length, end ?? length];
}

function keyEvent(field: Element, type: 'keydown' | 'keyup', key: string): boolean {
  return field.dispatchEvent(new KeyboardEvent(type, { key, bubbles: true, cancelable: true }));
}

/** Focuses the field as a click or Tab would. */
export async function focusField(field: TextField): Promise<void> {
  await act(async () => {
    field.focus();
    field.dispatchEvent(new FocusEvent('focusin', { bubbles: true }));
  });
}

/** Types the text key by key; `over` first selects what is there so the first key replaces it. */
export async function typeKeys(field: TextField, text: string, options: { over?: boolean } = {}): Promise<void> {
  await focusField(field);
  let replaceAll = options.over === true;
  for (const ch of text) {
    await act(async () => {
      if (!keyEvent(field, 'keydown', ch)) return;
      const [start, end] = replaceAll ? [0, field.value.length] : selection(field);
      replaceAll = false;
      const next = field.value.slice(0, start) + ch + field.value.slice(end);
      setValue(field, next);
      try {
        field.setSelectionRange(start + ch.length, start + ch.length);
      } catch {
        // See `selection`.
      }
      keyEvent(field, 'keyup', ch);
    });
  }
}

/** Backspace pressed `times` times: each deletes the selection or the character before the caret. */
export async function backspaceKeys(field: TextField, times = 1): Promise<void> {
  await focusField(field);
  for (let i = 0; i < times; i++) {
    await act(async () => {
      if (keyEvent(field, 'keydown', 'Backspace')) {
        const [start, end] = selection(field);
        const from = start === end ? Math.max(0, start - 1) : start;
        setValue(field, field.value.slice(0, from) + field.value.slice(end));
        try {
          field.setSelectionRange(from, from);
        } catch {
          // See `selection`.
        }
      }
      keyEvent(field, 'keyup', 'Backspace');
    });
  }
}

/** Selects everything and deletes it, as Ctrl+A and Backspace do. */
export async function clearKeys(field: TextField): Promise<void> {
  await focusField(field);
  await act(async () => {
    if (keyEvent(field, 'keydown', 'Backspace')) setValue(field, '');
    keyEvent(field, 'keyup', 'Backspace');
  });
}

/** A key that types nothing (Enter, Escape, Tab): its keydown and keyup on the field. */
export async function pressKey(field: Element, key: string): Promise<void> {
  await act(async () => {
    keyEvent(field, 'keydown', key);
    keyEvent(field, 'keyup', key);
  });
}

/** Leaves the field, as a click elsewhere does. */
export async function leaveField(field: TextField): Promise<void> {
  await act(async () => {
    // blur() sends focusout itself when the field had the focus; a second one would leave it twice.
    if (document.activeElement === field) field.blur();
    else field.dispatchEvent(new FocusEvent('focusout', { bubbles: true }));
  });
}
