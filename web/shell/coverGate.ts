// While the app cover is up it takes every input: nothing typed, clicked, dragged or pasted reaches
// the page behind it, whose shortcuts (Delete, n, Ctrl+K) and drop targets would otherwise act on
// what the cover hides. A modal dialog alone keeps the pointer off the page, but keys still reach
// the window's listeners and a dropped file the window's drop handler.

/** Kinds of input the cover keeps to itself. */
export const COVER_HELD_EVENTS = [
  'keydown',
  'keyup',
  'keypress',
  'pointerdown',
  'pointerup',
  'mousedown',
  'mouseup',
  'click',
  'auxclick',
  'dblclick',
  'contextmenu',
  'wheel',
  'touchstart',
  'dragstart',
  'dragenter',
  'dragover',
  'drop',
  'paste',
  'cut',
  'copy',
] as const;

// Within the cover its own controls need their clicks and typing; keys, menus, wheels and drops stop at the cover
// instead of going on to the window's shortcuts. Clicks go on: the page's handlers of the cover's
// buttons are reached through the page's root, above the cover.
const STOPPED_AT_COVER = new Set<string>(['keydown', 'keyup', 'keypress', 'contextmenu', 'wheel', 'dragenter', 'dragover', 'drop', 'paste', 'cut', 'copy']);

/**
 * Holds every input outside `cover` from the moment it is called, and every key, drop and paste
 * inside it from going past it; answers the function that lets input through again.
 */
export function holdInputBehind(cover: HTMLElement, win: Window = window): () => void {
  const outside = (event: Event) => {
    if (event.target instanceof Node && cover.contains(event.target)) return;
    if (event.cancelable) event.preventDefault();
    event.stopImmediatePropagation();
  };
  const atCover = (event: Event) => {
    // A file dropped on the cover is not opened by the web view either.
    if (event.type === 'dragover' || event.type === 'drop') event.preventDefault();
    event.stopPropagation();
  };
  const options = { capture: true, passive: false } as const;
  for (const type of COVER_HELD_EVENTS) win.addEventListener(type, outside, options);
  for (const type of STOPPED_AT_COVER) cover.addEventListener(type, atCover);
  return () => {
    for (const type of COVER_HELD_EVENTS) win.removeEventListener(type, outside, options);
    for (const type of STOPPED_AT_COVER) cover.removeEventListener(type, atCover);
  };
}
