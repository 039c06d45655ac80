// The colour palettes and accents behind every page's look. The style sheet reads colours that
// follow the theme only from the variables `themeCssVars` gives, so these tables are the one home
// of the theme's colours; the small windows copy the same variables from the main page.

export type PaletteMode = 'light' | 'dark';

export interface ThemePalette {
  readonly mode: PaletteMode;
  readonly bg: string;
  readonly surface: string;
  readonly surface2: string;
  readonly border: string;
  readonly separator: string;
  readonly text: string;
  readonly textSecondary: string;
  readonly textTertiary: string;
  readonly accent: string;
  readonly accentSoft: string;
  readonly accentText: string;
  readonly danger: string;
  readonly dangerSoft: string;
  readonly warn: string;
  readonly success: string;
  readonly successSoft: string;
  readonly chipBg: string;
  readonly chipText: string;
  readonly placeholder: string;
  readonly overlay: string;
}

// Faint text, placeholders, the light accent, danger and warning colours and the text on the
// dark accent are the shades the style sheet's readability check settled on: the lighter ones
// fall below a readable contrast on the surfaces they sit on.
export const LIGHT_THEME: ThemePalette = Object.freeze({
  mode: 'light',
  bg: '#f5f5f7',
  surface: '#ffffff',
  surface2: '#f1f1f4',
  border: '#e4e4ea',
  separator: '#ececf0',
  text: '#16161c',
  textSecondary: '#5c5c66',
  textTertiary: '#6b6b76',
  accent: '#2158e0',
  accentSoft: '#dbeafe',
  accentText: '#ffffff',
  danger: '#c42020',
  dangerSoft: '#fde8e9',
  warn: '#a84d07',
  success: '#137a39',
  successSoft: '#dcfce7',
  chipBg: '#eeeef3',
  chipText: '#3d3d47',
  placeholder: '#6b6b76',
  overlay: 'rgba(17,17,20,0.45)',
});

export const DARK_THEME: ThemePalette = Object.freeze({
  mode: 'dark',
  bg: '#0f0f12',
  surface: '#1b1b21',
  surface2: '#26262e',
  border: '#2b2b34',
  separator: '#26262e',
  text: '#f3f3f6',
  textSecondary: '#a9a9b5',
  textTertiary: '#8e8e9a',
  accent: '#60a5fa',
  accentSoft: '#1e2f57',
  accentText: '#16161c',
  danger: '#ff6369',
  dangerSoft: '#3b1d1d',
  warn: '#fbbf24',
  success: '#4ade80',
  successSoft: '#0f2f26',
  chipBg: '#2a2a33',
  chipText: '#d4d4dd',
  placeholder: '#8e8e9a',
  overlay: 'rgba(0,0,0,0.55)',
});

/** The dark palette on pure black, for screens whose black pixels are off. */
export const BLACK_THEME: ThemePalette = Object.freeze({
  ...DARK_THEME,
  bg: '#000000',
  surface: '#0e0e11',
  surface2: '#19191e',
  border: '#232329',
  separator: '#1b1b20',
  chipBg: '#1e1e24',
  overlay: 'rgba(0,0,0,0.7)',
});

export const THEMES: Readonly<Record<PaletteMode, ThemePalette>> = Object.freeze({ light: LIGHT_THEME, dark: DARK_THEME });

/** Variable name → palette field: the contract with the style sheet and the small windows. */
const CSS_VARS = [
  ['--bg', 'bg'],
  ['--surface', 'surface'],
  ['--surface-2', 'surface2'],
  ['--border', 'border'],
  ['--separator', 'separator'],
  ['--text', 'text'],
  ['--muted', 'textSecondary'],
  ['--muted-2', 'textTertiary'],
  ['--accent', 'accent'],
  ['--accent-soft', 'accentSoft'],
  ['--accent-text', 'accentText'],
  ['--danger', 'danger'],
  ['--danger-soft', 'dangerSoft'],
  ['--warn', 'warn'],
  ['--ok', 'success'],
  ['--ok-soft', 'successSoft'],
  ['--chip-bg', 'chipBg'],
  ['--chip-text', 'chipText'],
  ['--placeholder', 'placeholder'],
  ['--overlay', 'overlay'],
] as const satisfies readonly (readonly [string, Exclude<keyof ThemePalette, 'mode'>])[];

/** The palette as the root element's variables, as name-value pairs. */
export function themeCssVars(palette: ThemePalette): [string, string][] {
  return CSS_VARS.map(([name, field]) => [name, palette[field]]);
}

export interface AccentShades {
  readonly accent: string;
  readonly accentSoft: string;
}

export interface AccentPreset {
  readonly id: string;
  /** The string-table key of its name. */
  readonly name: string;
  readonly light: AccentShades;
  readonly dark: AccentShades;
}

const preset = (id: string, name: string, light: [string, string], dark: [string, string]): AccentPreset =>
  Object.freeze({ id, name, light: { accent: light[0], accentSoft: light[1] }, dark: { accent: dark[0], accentSoft: dark[1] } });

export const ACCENT_PRESETS: readonly AccentPreset[] = Object.freeze([
  preset('cobalt', 'colours.cobalt', [LIGHT_THEME.accent, '#dbeafe'], ['#60a5fa', '#1e2f57']),
  preset('violet', 'colours.violet', ['#7c3aed', '#ede9fe'], ['#a78bfa', '#2e2452']),
  preset('forest', 'colours.forest', ['#15803d', '#dcfce7'], ['#4ade80', '#14321f']),
  preset('rose', 'colours.rose', ['#e11d48', '#ffe4e6'], ['#fb7185', '#3f1a24']),
  preset('plum', 'colours.plum', ['#9d174d', '#fce7f3'], ['#f472b6', '#3b1730']),
  // Stored as "graphite" since before it turned orange; shown by its current name.
  preset('graphite', 'colours.ember', ['#f26b2b', '#ffe9df'], ['#ff8a55', '#3a2418']),
  preset('slate', 'colours.slate', ['#334155', '#e2e8f0'], ['#94a3b8', '#232c3a']),
]);

export const DEFAULT_ACCENT = 'cobalt';

const HEX_COLOUR = /^#[0-9a-f]{6}$/i;

/** A custom accent: "#" and six hexadecimal digits, either case. */
export function isAccentColor(value: unknown): value is string {
  return typeof value === 'string' && HEX_COLOUR.test(value);
}

/** The preset of an id; an id that names none gives the first. */
export function accentPreset(id: string): AccentPreset {
  return ACCENT_PRESETS.find((p) => p.id === id) ?? ACCENT_PRESETS[0]!;
}

/** A stored accent as a choice that can be shown: a preset id, a lower-case colour, else the default. */
export function normalAccent(value: unknown): string {
  if (isAccentColor(value)) return value.toLowerCase();
  return typeof value === 'string' && ACCENT_PRESETS.some((p) => p.id === value) ? value : DEFAULT_ACCENT;
}

function channels(hex: string): [number, number, number] {
  const n = Number.parseInt(hex.slice(1), 16);
  return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
}

/** Hue in degrees, saturation and lightness from 0 to 1; grey has hue and saturation 0. */
function toHsl(hex: string): [number, number, number] {
  const [r, g, b] = channels(hex).map((c) => c / 255) as [number, number, number];
  const max = Math.max(r, g, b);
  const min = Math.min(r, g, b);
  const l = (max + min) / 2;
  const d = max - min;
  if (d === 0) return [0, 0, l];
  const s = d / (1 - Math.abs(2 * l - 1));
  let h: number;
  if (max === r) h = ((g - b) / d) % 6;
  else if (max === g) h = (b - r) / d + 2;
  else h = (r - g) / d + 4;
  return [(h * 60 + 360) % 360, s, l];
}

function hex2(x: number): string {
  return Math.min(255, Math.max(0, Math.round(x * 255)))
    .toString(16)
    .padStart(2, '0');
}

function fromHsl(h: number, s: number, l: number): string {
  const hue = ((h % 360) + 360) % 360;
  const c = (1 - Math.abs(2 * l - 1)) * s;
  const x = c * (1 - Math.abs(((hue / 60) % 2) - 1));
  const m = l - c / 2;
  const [r, g, b] = hue < 60 ? [c, x, 0] : hue < 120 ? [x, c, 0] : hue < 180 ? [0, c, x] : hue < 240 ? [0, x, c] : hue < 300 ? [x, 0, c] : [c, 0, x];
  return `#${hex2(r + m)}${hex2(g + m)}${hex2(b + m)}`;
}

/** The light and dark shades of a custom accent, shaped like a preset's. */
export function accentFromColor(hex: string): { readonly light: AccentShades; readonly dark: AccentShades } {
  const colour = hex.toLowerCase();
  const [h, s, l] = toHsl(colour);
  return {
    light: { accent: colour, accentSoft: fromHsl(h, Math.min(1, 0.9 * s + 0.1), 0.93) },
    dark: { accent: fromHsl(h, Math.min(s, 0.85), Math.max(l, 0.62)), accentSoft: fromHsl(h, Math.min(s, 0.6), 0.2) },
  };
}

function luminance(hex: string): number {
  const [r, g, b] = channels(hex).map((c) => {
    const v = c / 255;
    return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  }) as [number, number, number];
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

/** The contrast ratio of two colours, from 1 to 21. */
export function contrastRatio(a: string, b: string): number {
  const [x, y] = [luminance(a), luminance(b)];
  return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05);
}

/** What text, links and text on an accent must reach against what they sit on. */
export const READABLE_CONTRAST = 4.5;

const ON_LIGHT = '#16161c';
const ON_DARK = '#ffffff';

/** Near-black or white text on a colour, whichever reads better. */
export function contrastText(hex: string): '#16161c' | '#ffffff' {
  return contrastRatio(hex, ON_LIGHT) >= contrastRatio(hex, ON_DARK) ? ON_LIGHT : ON_DARK;
}

/**
 * The accent's shades made readable on the palette: the accent darkened (light mode) or lightened
 * (dark mode) in small steps of lightness, hue and saturation kept, until as text or a link it
 * reaches the readable contrast on every surface it is drawn on (its own soft shade included),
 * and so does the text put on it.
 */
function readableShades(palette: ThemePalette, shades: AccentShades): Pick<ThemePalette, 'accent' | 'accentSoft' | 'accentText'> {
  const grounds = [palette.bg, palette.surface, palette.surface2, shades.accentSoft];
  const fits = (colour: string) => grounds.every((ground) => contrastRatio(colour, ground) >= READABLE_CONTRAST) && contrastRatio(colour, contrastText(colour)) >= READABLE_CONTRAST;
  const [h, s, l] = toHsl(shades.accent);
  const step = palette.mode === 'light' ? -0.01 : 0.01;
  let accent = shades.accent;
  for (let i = 1; i <= 100 && !fits(accent); i++) accent = fromHsl(h, s, Math.min(1, Math.max(0, l + step * i)));
  return { accent, accentSoft: shades.accentSoft, accentText: contrastText(accent) };
}

/** The palette with an accent choice applied; a choice that is neither a preset nor a colour is the first preset. */
export function withAccent(palette: ThemePalette, choice: string): ThemePalette {
  const shades = isAccentColor(choice) ? accentFromColor(choice)[palette.mode] : accentPreset(choice)[palette.mode];
  return { ...palette, ...readableShades(palette, shades) };
}

/** The palette in force for a theme choice; true black only counts in dark mode. */
export function resolveTheme(choice: string, prefersDark: boolean, trueBlack: boolean): ThemePalette {
  const mode: PaletteMode = choice === 'light' || choice === 'dark' ? choice : prefersDark ? 'dark' : 'light';
  return mode === 'dark' && trueBlack ? BLACK_THEME : THEMES[mode];
}
