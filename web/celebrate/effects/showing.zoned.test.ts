// @vitest-environment node
// The once-a-day animation and once-a-season note, over a run of openings with a fake clock.
import { describe, expect, it } from 'vitest';
import { decideShowing, type KeyStore, type Showing } from './showing';

function memory(): KeyStore & { data: Map<string, string> } {
  const data = new Map<string, string>();
  return { data, getItem: (k) => data.get(k) ?? null, setItem: (k, v) => void data.set(k, v) };
}

const at = (y: number, m: number, d: number, h = 9) => new Date(y, m - 1, d, h);

describe('decideShowing', () => {
  it('plays once a day and shows the note once a season', () => {
    const storage = memory();
    const openings: [Date, boolean, Showing][] = [
      [at(2026, 11, 30), false, { play: null, note: false }],
      [at(2026, 12, 1, 0), false, { play: 'snow', note: true }],
      [at(2026, 12, 1, 23), false, { play: null, note: false }],
      [at(2026, 12, 2), false, { play: 'snow', note: false }],
      [at(2026, 12, 31, 23), false, { play: 'snow', note: false }],
      // New Year: fireworks, and the note was already shown this season.
      [at(2027, 1, 1, 0), false, { play: 'fireworks', note: false }],
      [at(2027, 1, 4), false, { play: null, note: false }],
      // The next December starts a new season.
      [at(2027, 12, 1), false, { play: 'snow', note: true }],
    ];
    for (const [now, reduced, expected] of openings) expect(decideShowing(now, reduced, storage), now.toString()).toEqual(expected);
  });

  it('on 1 January shows the note when it was not shown since last December', () => {
    const storage = memory();
    storage.setItem('quorvane.snowNoteSeason', '2025');
    expect(decideShowing(at(2027, 1, 1), false, storage)).toEqual({ play: 'fireworks', note: true });
    expect(storage.data.get('quorvane.snowNoteSeason')).toBe('2026');
  });

  it('with reduced motion shows the note once a season and never plays', () => {
    const storage = memory();
    expect(decideShowing(at(2026, 12, 1), true, storage)).toEqual({ play: null, note: true });
    expect(decideShowing(at(2026, 12, 2), true, storage)).toEqual({ play: null, note: false });
    // Motion allowed again later the same season: the animation plays, the note stays shown.
    expect(decideShowing(at(2026, 12, 3), false, storage)).toEqual({ play: 'snow', note: false });
  });

  it('counts unreadable storage as a new day and season, and shrugs off failed writes', () => {
    const broken: KeyStore = {
      getItem: () => {
        throw new Error('denied');
      },
      setItem: () => {
        throw new Error('full');
      },
    };
    expect(decideShowing(at(2026, 12, 5), false, broken)).toEqual({ play: 'snow', note: true });
    expect(decideShowing(at(2026, 12, 5), false, broken)).toEqual({ play: 'snow', note: true });
  });
});
