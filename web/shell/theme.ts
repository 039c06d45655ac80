export type ThemeChoice = 'light' | 'dark' | 'system';
export type ThemeMode = 'light' | 'dark';

const DARK_QUERY = '(prefers-color-scheme: dark)';

// What the browser bar shows before a palette is applied: the accent in light mode, the
// surface in dark mode (the style sheet's default tokens).
const THEME_COLOUR: Readonly<Record<ThemeMode, string>> = { light: '#2158e0', dark: '#1b1b21' };

function darkQuery(): MediaQueryList | null {
  try {
    return typeof window.matchMedia === 'function' ? window.matchMedia(DARK_QUERY) : null;
  } catch {
    return null;
  }
}

/** The system's (in the shell: the desktop's) dark preference. */
export function systemPrefersDark(): boolean {
  return darkQuery()?.matches ?? false;
}

export function resolveMode(theme: ThemeChoice, systemDark: boolean): ThemeMode {
  return theme === 'system' ? (systemDark ? 'dark' : 'light') : theme;
}

/** Puts the resolved colour mode on the document: the style sheet's dark tokens follow it. */
export function applyTheme(theme: ThemeChoice): ThemeMode {
  const mode = resolveMode(theme, systemPrefersDark());
  const root = document.documentElement;
  root.dataset.theme = mode;
  root.style.colorScheme = mode;
  document.querySelector('meta[name="theme-color"]')?.setAttribute('content', THEME_COLOUR[mode]);
  return mode;
}

/** Calls `onChange` whenever the system colour scheme flips; gives the function that stops it. */
export function watchSystemScheme(onChange: () => void): () => void {
  const query = darkQuery();
  if (!query || typeof query.addEventListener !== 'function') return () => {};
  query.addEventListener('change', onChange);
  return () => query.removeEventListener('change', onChange);
}
