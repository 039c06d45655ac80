// What the two small windows (quick add and the tray panel) share: they keep no data, take their
// theme and language from the main window's page, and ignore a failed message to the shell.
import { disableBrowserDefaults, emit, invoke, type ThemeSnapshot } from '../framework';

/** At load: the shell's page guard, and the system's light or dark until the main page's theme arrives. */
export function startSmallPage(): void {
  disableBrowserDefaults();
  document.documentElement.classList.add('small-page');
  const dark = typeof window.matchMedia === 'function' && window.matchMedia('(prefers-color-scheme: dark)').matches;
  document.documentElement.setAttribute('data-theme', dark ? 'dark' : 'light');
}

/** Takes over the main page's theme and language. */
export function applyTheme(theme: ThemeSnapshot, lang: string): void {
  const root = document.documentElement;
  root.setAttribute('data-theme', theme.mode);
  root.style.setProperty('color-scheme', theme.mode);
  for (const [name, value] of Object.entries(theme.vars)) root.style.setProperty(name, value);
  if (lang) root.setAttribute('lang', lang);
}

export function send(event: string, payload: unknown): void {
  void emit(event, payload).catch(() => undefined);
}

export function call(command: string): void {
  void invoke(command).catch(() => undefined);
}

/**
 * Escape anywhere in the window closes it, once the key is let go: a window hidden while the key
 * is still down never sees its release, and its web view then swallows the first key typed after
 * the window shows again.
 */
export function closeOnEscape(command: string): () => void {
  const onKey = (event: KeyboardEvent) => {
    if (event.key === 'Escape') call(command);
  };
  window.addEventListener('keyup', onKey);
  return () => window.removeEventListener('keyup', onKey);
}
