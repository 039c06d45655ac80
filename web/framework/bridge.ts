/** The object the shell injects at document start into pages it serves itself. */
export interface ShellBridge {
  /** The calling window's label: "main", "quickadd" or "panel". */
  readonly label: string;
  /** The service origin this build talks to. */
  readonly serviceOrigin?: string;
  /** Where this build signs in with the task service, reads its lists, and is sent back to. */
  readonly microsoft?: { readonly clientId: string; readonly authBase: string; readonly graphBase: string; readonly redirectUri: string };
  /** Resolves with the command's JSON reply; rejects with its failure text. */
  invoke(cmd: string, args: Record<string, unknown>): Promise<unknown>;
  /** Registers a handler for a shell or window event; returns the function that removes it. */
  listen(event: string, handler: (payload: unknown) => void): () => void;
}

declare global {
  interface Window {
    __QUORVANE__?: ShellBridge;
  }
}

export function shellBridge(): ShellBridge | undefined {
  return typeof window === 'undefined' ? undefined : window.__QUORVANE__;
}

/** True when the page runs inside the desktop shell (its page bridge is present). */
export function inDesktopShell(): boolean {
  return shellBridge() !== undefined;
}
