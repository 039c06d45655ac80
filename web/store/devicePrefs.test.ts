import { beforeEach, describe, expect, it, vi } from 'vitest';
import { DEVICE_PREFS, readPref, writePref } from './devicePrefs';
import type { DevicePref } from './devicePrefs';

beforeEach(() => localStorage.clear());

/** What a preference reads after a value was written. */
function roundTrip<T>(pref: DevicePref<T>, value: T): T {
  writePref(pref, value);
  return readPref(pref);
}

type Case = [name: string, readBack: () => unknown, expected: unknown];

const cases: Case[] = [
  ['theme', () => roundTrip(DEVICE_PREFS.theme, 'dark'), 'dark'],
  ['accent', () => roundTrip(DEVICE_PREFS.accent, 'rose'), 'rose'],
  ['trueBlack on', () => roundTrip(DEVICE_PREFS.trueBlack, true), true],
  ['trueBlack off', () => roundTrip(DEVICE_PREFS.trueBlack, false), false],
  ['seasonal off', () => roundTrip(DEVICE_PREFS.seasonal, false), false],
  ['detailFloats off', () => roundTrip(DEVICE_PREFS.detailFloats, false), false],
  ['calendarHidden', () => roundTrip(DEVICE_PREFS.calendarHidden, ['a', 'b']), ['a', 'b']],
  ['listSeen', () => roundTrip(DEVICE_PREFS.listSeen, { L1: 5 }), { L1: 5 }],
  // A folder toggled open again is written as false and read as not collapsed.
  ['foldersCollapsed', () => roundTrip(DEVICE_PREFS.foldersCollapsed, { a: true, b: false }), { a: true }],
  ['page', () => roundTrip(DEVICE_PREFS.page, 'habits'), 'habits'],
  ['a tag view', () => roundTrip(DEVICE_PREFS.view, { kind: 'tag', name: 'home' }), { kind: 'tag', name: 'home' }],
];

describe('device preferences', () => {
  it.each(cases)('%s reads back what was written', (_name, readBack, expected) => {
    expect(readBack()).toEqual(expected);
  });

  it('falls back to the defaults when nothing or nonsense is stored', () => {
    for (const pref of Object.values(DEVICE_PREFS)) localStorage.setItem(pref.key, '{"broken');
    const p = DEVICE_PREFS;
    expect([readPref(p.theme), readPref(p.calendarHidden), readPref(p.listSeen), readPref(p.view)]).toEqual(['system', [], {}, undefined]);
    localStorage.clear();
    expect([readPref(p.accent), readPref(p.seasonal), readPref(p.trueBlack), readPref(p.page)]).toEqual(['cobalt', true, false, null]);
  });

  it('treats storage that cannot be reached as empty and does not throw', () => {
    vi.spyOn(window, 'localStorage', 'get').mockImplementation(() => {
      throw new Error('denied');
    });
    try {
      expect(() => writePref(DEVICE_PREFS.theme, 'dark')).not.toThrow();
      expect(readPref(DEVICE_PREFS.theme)).toBe('system');
    } finally {
      vi.restoreAllMocks();
    }
  });
});
