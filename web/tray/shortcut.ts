// Accelerator texts of the global quick-add shortcut: "Control+Alt+KeyN", modifiers in a fixed
// order, then one key code. Pure, so the settings row and the bridge read them the same way.
import { t } from '../i18n';

export const MODIFIERS = ['Control', 'Alt', 'Shift', 'Super'] as const;
export type Modifier = (typeof MODIFIERS)[number];

export interface ParsedShortcut {
  /** In the canonical order. */
  readonly modifiers: readonly Modifier[];
  readonly code: string;
}

export type ShortcutProblem = 'unsupported' | 'reserved' | 'needsModifier';

export const defaultQuickAddShortcut = 'Control+Alt+KeyN';

/** Punctuation key codes and the character each shows. */
const PUNCTUATION: Readonly<Record<string, string>> = {
  Minus: '-',
  Equal: '=',
  BracketLeft: '[',
  BracketRight: ']',
  Backslash: '\\',
  Semicolon: ';',
  Quote: "'",
  Comma: ',',
  Period: '.',
  Slash: '/',
  Backquote: '`',
};

/** Taken by the desktop on Linux: a shortcut there would never reach the program. */
const RESERVED = new Set(['Alt+Space', 'Control+Space', 'Super+Space', 'Shift+Super+Space', 'Alt+Tab', 'Shift+Alt+Tab', 'Alt+F4', 'Super+Tab', 'Control+Alt+KeyT', 'Control+Alt+KeyL', 'Super+KeyL']);

const LETTER = /^Key([A-Z])$/;
const DIGIT = /^Digit([0-9])$/;
const FUNCTION_KEY = /^F([1-9]|1[0-9]|2[0-4])$/;

function isUsableCode(code: string): boolean {
  return LETTER.test(code) || DIGIT.test(code) || FUNCTION_KEY.test(code) || code === 'Space' || Object.hasOwn(PUNCTUATION, code);
}

function modifierNamed(name: string): Modifier | undefined {
  const lower = name.toLowerCase();
  return MODIFIERS.find((m) => m.toLowerCase() === lower);
}

function canonical(modifiers: Iterable<Modifier>, code: string): ParsedShortcut {
  const set = new Set(modifiers);
  return { modifiers: MODIFIERS.filter((m) => set.has(m)), code };
}

export function parseShortcut(text: string): ParsedShortcut | null {
  if (typeof text !== 'string') return null;
  const parts = text.split('+').map((part) => part.trim());
  if (parts.some((part) => part === '')) return null;
  const code = parts.pop()!;
  if (!isUsableCode(code)) return null;
  const seen = new Set<Modifier>();
  for (const part of parts) {
    const modifier = modifierNamed(part);
    if (!modifier || seen.has(modifier)) return null;
    seen.add(modifier);
  }
  return canonical(seen, code);
}

export function shortcutText(shortcut: ParsedShortcut): string {
  return [...shortcut.modifiers, shortcut.code].join('+');
}

export interface ShortcutKeyEvent {
  readonly code: string;
  readonly ctrlKey: boolean;
  readonly altKey: boolean;
  readonly shiftKey: boolean;
  readonly metaKey: boolean;
}

/** The canonical text of a key press, or null when its key cannot be part of a shortcut. */
export function shortcutFromKeyEvent(event: ShortcutKeyEvent): string | null {
  if (!isUsableCode(event.code)) return null;
  const pressed: Modifier[] = [];
  if (event.ctrlKey) pressed.push('Control');
  if (event.altKey) pressed.push('Alt');
  if (event.shiftKey) pressed.push('Shift');
  if (event.metaKey) pressed.push('Super');
  return shortcutText(canonical(pressed, event.code));
}

/** Why the keys cannot be the shortcut on this platform, or null when they can. */
export function shortcutProblem(text: string): ShortcutProblem | null {
  const parsed = parseShortcut(text);
  if (!parsed) return 'unsupported';
  if (RESERVED.has(shortcutText(parsed))) return 'reserved';
  const { modifiers, code } = parsed;
  const fn = FUNCTION_KEY.exec(code);
  if (fn) return Number(fn[1]) >= 13 || modifiers.length > 0 ? null : 'needsModifier';
  // Shift alone only changes what a key types; one modifier with a key is what applications use.
  if (modifiers.every((m) => m === 'Shift')) return 'needsModifier';
  if (modifiers.length === 1 && code !== 'Space') return 'needsModifier';
  return null;
}

const MODIFIER_KEY: Readonly<Record<Modifier, string>> = {
  Control: 'keyName.ctrl',
  Alt: 'keyName.alt',
  Shift: 'keyName.shift',
  Super: 'keyName.super',
};

function keyLabel(code: string): string {
  if (code === 'Space') return t('keyName.space');
  const letter = LETTER.exec(code) ?? DIGIT.exec(code);
  if (letter) return letter[1]!;
  return PUNCTUATION[code] ?? code;
}

/** The keys as the user reads them ("Ctrl+Alt+N"); a text that does not parse is shown unchanged. */
export function formatShortcut(text: string): string {
  const parsed = parseShortcut(text);
  if (!parsed) return text;
  return [...parsed.modifiers.map((m) => t(MODIFIER_KEY[m])), keyLabel(parsed.code)].join('+');
}
