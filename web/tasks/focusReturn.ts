// A pop-up closed from the keyboard (Escape, a pick) takes the focused element with it and leaves
// the focus on the page body; the focus goes back to what had it when the pop-up opened.

/** After the closing render, puts the focus back on `back` if nothing else took it meanwhile. */
export function returnFocus(back: Element | null): void {
  requestAnimationFrame(() => {
    const lost = document.activeElement === null || document.activeElement === document.body;
    if (lost && back instanceof HTMLElement && back.isConnected) back.focus();
  });
}
