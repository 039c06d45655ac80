// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { globalKeyAction, type KeyAction, type KeyContext, type KeyPress } from './globalKeys';

const CALM: KeyContext = {
  otherDialogOpen: false,
  settingsOpen: false,
  selectedCount: 0,
  selectedTaskId: null,
  eventSelected: false,
  sidebarOpen: false,
  page: 'list',
  selectableCount: 3,
};

function press(key: string, extra: Partial<KeyPress> = {}): KeyPress {
  return { key, ctrlKey: false, metaKey: false, altKey: false, shiftKey: false, typing: false, ...extra };
}

describe('globalKeyAction', () => {
  it.each<[string, KeyPress, Partial<KeyContext>, KeyAction | null]>([
    ['Escape under a confirmation leaves the detail alone', press('Escape'), { otherDialogOpen: true, selectedTaskId: 't' }, null],
    ['Escape clears a multi-selection first', press('Escape'), { selectedCount: 2, settingsOpen: true }, 'clearSelected'],
    ['Escape closes the settings', press('Escape'), { settingsOpen: true, selectedTaskId: 't' }, 'closeSettings'],
    ['Escape closes the detail', press('Escape'), { selectedTaskId: 't', sidebarOpen: true }, 'closeDetail'],
    ['Escape closes a calendar event in the detail', press('Escape'), { eventSelected: true, sidebarOpen: true }, 'closeDetail'],
    ['Escape in a text field does not close the detail', press('Escape', { typing: true }), { selectedTaskId: 't' }, null],
    ['Escape in a text field closes the drawer', press('Escape', { typing: true }), { selectedTaskId: 't', sidebarOpen: true }, 'closeSidebar'],
    ['Escape with nothing open', press('Escape'), {}, null],
    ['Ctrl+K from a text field', press('k', { ctrlKey: true, typing: true }), {}, 'focusSearch'],
    ['Cmd+K', press('K', { metaKey: true }), {}, 'focusSearch'],
    ['Ctrl+A on the list page', press('a', { ctrlKey: true }), {}, 'selectAll'],
    ['Ctrl+A with nothing selectable', press('a', { ctrlKey: true }), { selectableCount: 0 }, null],
    ['Ctrl+A on another page', press('a', { ctrlKey: true }), { page: 'habits' }, null],
    ['Ctrl+A in a text field', press('a', { ctrlKey: true, typing: true }), {}, null],
    ['Ctrl+Shift+A', press('A', { ctrlKey: true, shiftKey: true }), {}, null],
    ['Ctrl+Alt+A', press('a', { ctrlKey: true, altKey: true }), {}, null],
    ['n focuses quick add', press('n'), {}, 'focusQuickAdd'],
    ['c focuses quick add', press('c'), {}, 'focusQuickAdd'],
    ['n while typing', press('n', { typing: true }), {}, null],
    ['n, c and / on the heels of typing in a field are still text', press('n', { typedLately: true }), {}, null],
    ['/ on the heels of typing', press('/', { typedLately: true }), {}, null],
    ['Escape on the heels of typing still closes the detail', press('Escape', { typedLately: true }), { selectedTaskId: 't' }, 'closeDetail'],
    ['Ctrl+K on the heels of typing', press('k', { ctrlKey: true, typedLately: true }), {}, 'focusSearch'],
    ['Alt+n', press('n', { altKey: true }), {}, null],
    ['/ focuses the search', press('/'), {}, 'focusSearch'],
    ['another letter', press('x'), {}, null],
  ])('%s', (_name, key, ctx, expected) => {
    expect(globalKeyAction(key, { ...CALM, ...ctx })).toBe(expected);
  });
});
