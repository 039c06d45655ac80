// @vitest-environment node
import { converter, formatHex, wcagContrast } from 'culori';
import { describe, expect, it } from 'vitest';
import {
  ACCENT_PRESETS,
  BLACK_THEME,
  DARK_THEME,
  LIGHT_THEME,
  READABLE_CONTRAST,
  accentFromColor,
  accentPreset,
  contrastRatio,
  contrastText,
  isAccentColor,
  normalAccent,
  resolveTheme,
  themeCssVars,
  withAccent,
} from './palettes';

const toHsl = converter('hsl');

/** A seeded generator, so a failing colour can be replayed. */
function randomColours(count: number, seed = 0x5eed): string[] {
  let x = seed;
  const next = () => {
    x = (Math.imul(x, 1103515245) + 12345) >>> 0;
    return x >>> 8;
  };
  return Array.from({ length: count }, () => `#${(next() & 0xffffff).toString(16).padStart(6, '0')}`);
}

/** The same shades worked out by an independent colour library. */
function expectedShades(hex: string) {
  const { h = 0, s = 0, l } = toHsl(hex)!;
  const at = (sat: number, light: number) => formatHex({ mode: 'hsl', h, s: sat, l: light });
  return {
    light: { accent: hex.toLowerCase(), accentSoft: at(Math.min(1, 0.9 * s + 0.1), 0.93) },
    dark: { accent: at(Math.min(s, 0.85), Math.max(l, 0.62)), accentSoft: at(Math.min(s, 0.6), 0.2) },
  };
}

const COLOURS = [...randomColours(1000), '#000000', '#ffffff', '#808080', '#FFFF00', '#2563eb'];

describe('accentFromColor and contrastText against an independent colour library', () => {
  // A channel that lands exactly on a half (25.5) may round either way by floating-point noise.
  const near = (a: string, b: string) => [1, 3, 5].every((i) => Math.abs(Number.parseInt(a.slice(i, i + 2), 16) - Number.parseInt(b.slice(i, i + 2), 16)) <= 1);

  it('derive the same shades for 1,000 random colours and a few edge ones', () => {
    const wrong = COLOURS.filter((hex) => {
      const [got, want] = [accentFromColor(hex), expectedShades(hex)];
      return (
        got.light.accent !== want.light.accent || !near(got.light.accentSoft, want.light.accentSoft) || !near(got.dark.accent, want.dark.accent) || !near(got.dark.accentSoft, want.dark.accentSoft)
      );
    });
    expect(wrong).toEqual([]);
    const exact = COLOURS.filter((hex) => JSON.stringify(accentFromColor(hex)) === JSON.stringify(expectedShades(hex)));
    expect(exact.length).toBeGreaterThan(COLOURS.length * 0.99);
  });

  it('pick near-black or white text, whichever has the higher contrast', () => {
    const wrong = COLOURS.filter((hex) => contrastText(hex) !== (wcagContrast(hex, '#16161c') >= wcagContrast(hex, '#ffffff') ? '#16161c' : '#ffffff'));
    expect(wrong).toEqual([]);
    expect(COLOURS.filter((hex) => Math.abs(contrastRatio(hex, '#ffffff') - wcagContrast(hex, '#ffffff')) > 1e-9)).toEqual([]);
  });

  it.each([
    ['#ffff00', '#16161c'],
    ['#2563eb', '#ffffff'],
  ])('%s carries %s', (hex, text) => {
    expect(contrastText(hex)).toBe(text);
  });
});

describe('resolveTheme', () => {
  it.each<[string, boolean, boolean, unknown]>([
    ['system', false, false, LIGHT_THEME],
    ['system', true, false, DARK_THEME],
    ['system', true, true, BLACK_THEME],
    ['system', false, true, LIGHT_THEME],
    ['light', true, true, LIGHT_THEME],
    ['dark', false, false, DARK_THEME],
    ['dark', false, true, BLACK_THEME],
    ['sepia', true, false, DARK_THEME],
  ])('%s, system dark %s, true black %s', (choice, prefersDark, trueBlack, palette) => {
    expect(resolveTheme(choice, prefersDark, trueBlack)).toBe(palette);
  });
});

describe('withAccent', () => {
  const ember = ACCENT_PRESETS.find((p) => p.id === 'graphite')!;
  it.each<[string, typeof LIGHT_THEME, Partial<typeof LIGHT_THEME>]>([
    ['violet', LIGHT_THEME, { accent: '#7c3aed', accentSoft: '#ede9fe', accentText: '#ffffff' }],
    ['violet', DARK_THEME, { accent: '#a78bfa', accentSoft: '#2e2452', accentText: '#16161c' }],
    // Orange on white cannot be read: the preset is darkened until it can.
    ['graphite', LIGHT_THEME, { accent: '#bb440b', accentSoft: '#ffe9df', accentText: '#ffffff' }],
    ['no-such-accent', LIGHT_THEME, { accent: ACCENT_PRESETS[0]!.light.accent, accentSoft: ACCENT_PRESETS[0]!.light.accentSoft }],
    ['#ffff00', LIGHT_THEME, { accent: '#707000', accentSoft: '#ffffdb', accentText: '#ffffff' }],
    ['#FF00FF', BLACK_THEME, { accent: '#f051f0', accentSoft: accentFromColor('#ff00ff').dark.accentSoft, accentText: '#16161c', bg: '#000000' }],
    ['#12345', LIGHT_THEME, { accent: ACCENT_PRESETS[0]!.light.accent }],
  ])('%s on the %s palette', (choice, palette, expected) => {
    expect(withAccent(palette, choice)).toEqual({ ...palette, ...expected });
  });

  it('names the orange preset "graphite" as ember', () => {
    expect(ember.name).toBe('colours.ember');
    expect(accentPreset('nothing')).toBe(ACCENT_PRESETS[0]);
  });
});

describe('contrast of every palette and accent', () => {
  const palettes = [LIGHT_THEME, DARK_THEME, BLACK_THEME];
  const choices = [...ACCENT_PRESETS.map((p) => p.id), ...randomColours(300, 7), '#f26b2b', '#ff8800', '#00bcd4', '#ffff00', '#000000', '#ffffff', '#808080'];
  const below = (pairs: readonly (readonly [string, string, string])[], min: number) =>
    pairs.filter(([, fg, bg]) => wcagContrast(fg, bg) < min).map(([what, fg, bg]) => `${what}: ${fg} on ${bg} ${wcagContrast(fg, bg).toFixed(2)}`);

  it('gives text, links and text on the accent 4.5:1 on every surface they sit on', () => {
    const faults = palettes.flatMap((base) =>
      choices.flatMap((choice) => {
        const p = withAccent(base, choice);
        const grounds = [p.bg, p.surface, p.surface2];
        return below(
          [
            ...['text', 'textSecondary', 'textTertiary', 'placeholder', 'danger', 'warn', 'success'].flatMap((field) => grounds.map((g) => [`${choice} ${field}`, p[field as 'text'], g] as const)),
            ...[...grounds, p.accentSoft].map((g) => [`${choice} accent`, p.accent, g] as const),
            [`${choice} text on accent`, p.accentText, p.accent],
            [`${choice} chip`, p.chipText, p.chipBg],
          ],
          READABLE_CONTRAST,
        );
      }),
    );
    expect(faults).toEqual([]);
  });

  it('keeps an accent that is already readable as it was', () => {
    expect(withAccent(LIGHT_THEME, 'cobalt').accent).toBe(ACCENT_PRESETS[0]!.light.accent);
    expect(withAccent(DARK_THEME, '#60a5fa').accent).toBe(accentFromColor('#60a5fa').dark.accent);
  });
});

describe('accent choices', () => {
  it.each<[unknown, boolean, string]>([
    ['#a1B2c3', true, '#a1b2c3'],
    ['#abc', false, 'cobalt'],
    ['a1b2c3', false, 'cobalt'],
    ['#a1b2c3 ', false, 'cobalt'],
    ['rose', false, 'rose'],
    ['Rose', false, 'cobalt'],
    [null, false, 'cobalt'],
  ])('%j: custom %s, kept as %j', (value, custom, kept) => {
    expect(isAccentColor(value)).toBe(custom);
    expect(normalAccent(value)).toBe(kept);
  });
});

describe('themeCssVars', () => {
  it('gives the twenty variables, all colours of the palette', () => {
    const vars = themeCssVars(BLACK_THEME);
    expect(vars).toHaveLength(20);
    expect(Object.fromEntries(vars)).toMatchObject({ '--bg': '#000000', '--surface-2': '#19191e', '--muted': '#a9a9b5', '--ok-soft': '#0f2f26', '--overlay': 'rgba(0,0,0,0.7)' });
    expect(new Set(vars.map(([name]) => name)).size).toBe(20);
  });
});
