import { resolveTheme, themeCssVars, withAccent } from './palettes';

export type ThemeChoice = 'light' | 'dark' | 'system';
export type ThemeMode = 'light' | 'dark';

const DARK_QUERY = '(prefers-color-scheme: dark)';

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

/**
 * Puts the palette in force on the document: its mode as `data-theme` and colour scheme, every
 * theme variable inline on the root, and the browser bar's colour (the surface in dark mode, the
 * accent in light mode).
 */
export function applyTheme(theme: ThemeChoice, accent: string, trueBlack: boolean): ThemeMode {
  const palette = withAccent(resolveTheme(theme, systemPrefersDark(), trueBlack), accent);
  const root = document.documentElement;
  root.dataset.theme = palette.mode;
  root.style.colorScheme = palette.mode;
  for (const [name, value] of themeCssVars(palette)) root.style.setProperty(name, value);
  document.querySelector('meta[name="theme-color"]')?.setAttribute('content', palette.mode === 'dark' ? palette.surface : palette.accent);
  return palette.mode;
}

/** Calls `onChange` whenever the system colour scheme flips; gives the function that stops it. */
export function watchSystemScheme(onChange: () => void): () => void {
  const query = darkQuery();
  if (!query || typeof query.addEventListener !== 'function') return () => {};
  query.addEventListener('change', onChange);
  return () => query.removeEventListener('change', onChange);
}
