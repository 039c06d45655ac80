// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { formatShortcut, parseShortcut, shortcutFromKeyEvent, shortcutProblem, shortcutText } from './shortcut';

describe('accelerator texts', () => {
  it.each([
    ['Control+Alt+KeyN', 'Control+Alt+KeyN'],
    ['control+ALT+KeyN', 'Control+Alt+KeyN'],
    [' Alt + Control + KeyN ', 'Control+Alt+KeyN'],
    ['Super+Shift+Alt+Control+F24', 'Control+Alt+Shift+Super+F24'],
    ['F13', 'F13'],
    ['Control+Space', 'Control+Space'],
    ['Control+Alt+Backquote', 'Control+Alt+Backquote'],
    ['ctrl+alt+KeyN', null],
    ['Control+Control+KeyN', null],
    ['Control++KeyN', null],
    ['Control+Alt+', null],
    ['Control+Alt+keyn', null],
    ['Control+Alt+F25', null],
    ['Control+Alt+Enter', null],
    ['Control+Alt', null],
    ['', null],
  ])('%j reads as %j', (text, canonical) => {
    const parsed = parseShortcut(text);
    expect(parsed && shortcutText(parsed)).toBe(canonical);
  });

  it.each([
    ['Shift+KeyA', 'needsModifier'],
    ['Control+KeyA', 'needsModifier'],
    ['KeyA', 'needsModifier'],
    ['F5', 'needsModifier'],
    ['Shift+Space', 'needsModifier'],
    ['Alt+F4', 'reserved'],
    ['Control+Alt+KeyT', 'reserved'],
    ['Shift+Super+Space', 'reserved'],
    ['Control+Alt+Enter', 'unsupported'],
    ['Control+Alt+KeyA', null],
    ['Shift+Alt+KeyA', null],
    ['F13', null],
    ['Control+F5', null],
    ['Super+Space+Shift', 'unsupported'],
    ['Alt+Shift+Space', null],
  ])('%s: %s', (text, problem) => {
    expect(shortcutProblem(text)).toBe(problem);
  });

  it.each([
    ['Control+Alt+KeyN', 'Ctrl+Alt+N'],
    ['Control+Shift+Super+Digit7', 'Ctrl+Shift+Super+7'],
    ['Alt+Control+Space', 'Ctrl+Alt+Space'],
    ['Control+Alt+Backslash', 'Ctrl+Alt+\\'],
    ['Control+Alt+Quote', "Ctrl+Alt+'"],
    ['Control+Alt+F5', 'Ctrl+Alt+F5'],
    ['not a shortcut', 'not a shortcut'],
  ])('%s shows as %s', (text, shown) => {
    expect(formatShortcut(text)).toBe(shown);
  });

  it.each([
    [{ code: 'KeyN', ctrlKey: true, altKey: true, shiftKey: false, metaKey: false }, 'Control+Alt+KeyN'],
    [{ code: 'Space', ctrlKey: false, altKey: false, shiftKey: true, metaKey: true }, 'Shift+Super+Space'],
    [{ code: 'F13', ctrlKey: false, altKey: false, shiftKey: false, metaKey: false }, 'F13'],
    [{ code: 'Enter', ctrlKey: true, altKey: true, shiftKey: false, metaKey: false }, null],
    [{ code: 'ControlLeft', ctrlKey: true, altKey: false, shiftKey: false, metaKey: false }, null],
  ])('a key press %j records %j', (event, keys) => {
    expect(shortcutFromKeyEvent(event)).toBe(keys);
  });
});
