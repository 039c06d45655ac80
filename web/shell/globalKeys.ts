import type { PageId } from './views';

export interface KeyPress {
  readonly key: string;
  readonly ctrlKey: boolean;
  readonly metaKey: boolean;
  readonly altKey: boolean;
  readonly shiftKey: boolean;
  /** The focus is in a text field (content-editable, input, text area, select). */
  readonly typing: boolean;
  /**
   * A key went into a text field a moment ago. The desktop's input method can hand typed keys over
   * after a click that moved the focus away, so the tail of a word lands on the page: it is still
   * text, never a command.
   */
  readonly typedLately?: boolean;
}

/** How long after a key typed into a text field a plain key still counts as typing. */
export const TYPING_BURST_MS = 1000;

export interface KeyContext {
  /** An open dialog element other than the settings dialog exists. */
  readonly otherDialogOpen: boolean;
  readonly settingsOpen: boolean;
  readonly selectedCount: number;
  readonly selectedTaskId: string | null;
  /** A calendar event holds the detail column. */
  readonly eventSelected: boolean;
  readonly sidebarOpen: boolean;
  readonly page: PageId;
  readonly selectableCount: number;
}

export type KeyAction = 'clearSelected' | 'closeSettings' | 'closeDetail' | 'closeSidebar' | 'focusSearch' | 'selectAll' | 'focusQuickAdd';

/** What the frame does with a key pressed anywhere in the window; null leaves it alone. */
export function globalKeyAction(press: KeyPress, ctx: KeyContext): KeyAction | null {
  const { key, typing } = press;
  const command = press.ctrlKey || press.metaKey;
  if (key === 'Escape') {
    // An open confirmation or editor handles its own Escape first.
    if (ctx.otherDialogOpen) return null;
    if (ctx.selectedCount > 0) return 'clearSelected';
    if (ctx.settingsOpen) return 'closeSettings';
    if ((ctx.selectedTaskId !== null || ctx.eventSelected) && !typing) return 'closeDetail';
    return ctx.sidebarOpen ? 'closeSidebar' : null;
  }
  if (typing || command || press.altKey) {
    const letter = key.toLowerCase();
    if (command && letter === 'k') return 'focusSearch';
    if (command && letter === 'a' && !press.altKey && !press.shiftKey && !typing && ctx.page === 'list' && ctx.selectableCount > 0) {
      return 'selectAll';
    }
    return null;
  }
  if (press.typedLately) return null;
  if (key === 'n' || key === 'c') return 'focusQuickAdd';
  if (key === '/') return 'focusSearch';
  return null;
}

export function isTypingTarget(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  return target.isContentEditable || target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement || target instanceof HTMLSelectElement;
}
