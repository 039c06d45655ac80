// @vitest-environment node
// Which icons may be used, offered and kept: anniversaries and seasons are local days.
import { describe, expect, it } from 'vitest';
import { accountYears } from './achievementFacts';
import { APP_ICONS, appIcon, appIconOffered, appIconUrl, canUseAppIcon, earnedAppIconHint, effectiveAppIcon, hasEarnedAppIcon, seasonalAppIconHint } from './appIcons';

const at = (y: number, m: number, d: number, h = 12) => new Date(y, m - 1, d, h).getTime();
const user = { createdAt: at(2025, 3, 30, 9) };

describe('the catalogue', () => {
  it('holds 21 icons in order, unknown ids falling back to cobalt', () => {
    expect(APP_ICONS.map((i) => i.id).join(' ')).toBe(
      'cobalt founder violet forest rose crimson plum ember slate midnight bronze silver platinum sapphire emerald ruby amethyst diamond trophy christmas newYear',
    );
    expect(appIcon('nope').id).toBe('cobalt');
    expect(appIcon('ruby').bg).toEqual(['#fb7185', '#881337']);
    expect(appIconUrl('forest')).toBe('/app-icons/forest-64.png');
    expect(appIconUrl('forest', 512)).toBe('/app-icons/forest-512.png');
  });
});

describe('earning', () => {
  it('counts account years by local anniversaries', () => {
    expect(accountYears(user, at(2026, 3, 29, 23))).toBe(0);
    expect(accountYears(user, at(2026, 3, 30, 0))).toBe(1);
    expect(accountYears(user, at(2028, 3, 30))).toBe(3);
    expect(accountYears(null, at(2028, 3, 30))).toBe(0);
    expect(accountYears({ createdAt: Number.NaN }, at(2028, 3, 30))).toBe(0);
  });

  it.each<[string, number | undefined, number | undefined, number, boolean]>([
    ['sapphire', undefined, undefined, at(2026, 3, 29), false],
    ['sapphire', undefined, undefined, at(2026, 3, 30), true],
    ['emerald', 99, 9, at(2027, 6, 1), false],
    ['ruby', 19, undefined, at(2026, 1, 1), false],
    ['ruby', 20, undefined, at(2026, 1, 1), true],
    ['ruby', undefined, undefined, at(2026, 1, 1), true],
    ['trophy', 1, 0, at(2026, 1, 1), false],
    ['trophy', 1, 1, at(2026, 1, 1), true],
    ['forest', 1, 0, at(2026, 1, 1), true],
  ])('%s at level %s with %s resolutions', (id, level, resolutions, now, earned) => {
    expect(hasEarnedAppIcon(appIcon(id), user, now, level, resolutions)).toBe(earned);
  });

  it('keeps a year icon locked without an account', () => {
    expect(canUseAppIcon('sapphire', null, 50, 5, 'cobalt', at(2030, 1, 1))).toBe(false);
  });

  it('words the hints', () => {
    expect(earnedAppIconHint(appIcon('ruby'))).toBe('at level 20');
    expect(earnedAppIconHint(appIcon('trophy'))).toBe('a finished resolution');
    expect(earnedAppIconHint(appIcon('sapphire'))).toBe('One year with Quorvane');
    expect(earnedAppIconHint(appIcon('emerald'))).toBe('3 years with Quorvane');
    expect(earnedAppIconHint(appIcon('forest'))).toBeNull();
    expect(seasonalAppIconHint(appIcon('christmas'), at(2026, 12, 10))).toBe('until January 3');
    expect(seasonalAppIconHint(appIcon('forest'))).toBeNull();
  });
});

describe('seasonal icons', () => {
  it('are offered in season and stay in use after it, until another is chosen', () => {
    const christmas = appIcon('christmas');
    expect(appIconOffered(christmas, 'cobalt', at(2026, 12, 1))).toBe(true);
    expect(canUseAppIcon('christmas', null, undefined, undefined, 'cobalt', at(2026, 12, 1))).toBe(true);
    // Chosen in December, still the icon in February.
    expect(effectiveAppIcon('christmas', null, at(2027, 2, 10))).toBe('christmas');
    expect(appIconOffered(christmas, 'christmas', at(2027, 2, 10))).toBe(true);
    // Another icon chosen later: gone from the picker until next season.
    expect(appIconOffered(christmas, 'forest', at(2027, 2, 10))).toBe(false);
    expect(canUseAppIcon('christmas', null, undefined, undefined, 'forest', at(2027, 2, 10))).toBe(false);
    expect(appIconOffered(appIcon('newYear'), 'cobalt', at(2026, 12, 25))).toBe(false);
  });
});

describe('effectiveAppIcon', () => {
  it.each<[string, number, string]>([
    ['forest', at(2026, 1, 1), 'forest'],
    ['nope', at(2026, 1, 1), 'cobalt'],
    ['', at(2026, 1, 1), 'cobalt'],
    ['sapphire', at(2026, 3, 29), 'cobalt'],
    ['sapphire', at(2026, 3, 30), 'sapphire'],
    // Level and resolutions are not known at start-up: those conditions count as met.
    ['diamond', at(2026, 1, 1), 'diamond'],
    ['trophy', at(2026, 1, 1), 'trophy'],
  ])('%s → %s', (stored, now, expected) => {
    expect(effectiveAppIcon(stored, user, now)).toBe(expected);
  });
});
