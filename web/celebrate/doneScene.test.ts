// @vitest-environment node
import { createHash } from 'node:crypto';
import { describe, expect, it } from 'vitest';
import { addDays } from '../model';
import { doneScene, doneSceneWords } from './doneScene';
import { EVERYDAY_SCENES, SCENE_DRAWINGS, SEASONAL_SCENES, drawScene, type SceneName } from './scenes/library';
import { hashText, seededRandom } from './scenes/seeded';

const sha = (text: string) => createHash('sha256').update(text).digest('hex').slice(0, 16);

describe('the seeded generator', () => {
  it('is pinned: a change would give every day a different picture', () => {
    expect(hashText('2026-12-14')).toBe(GOLDEN_SEED);
    const rnd = seededRandom(hashText('2026-12-14'));
    expect([rnd(), rnd(), rnd()].map((x) => x.toFixed(8))).toEqual(GOLDEN_FIRST);
  });

  it('draws every scene the same from the same seed, each its own way', () => {
    const hashes = Object.fromEntries(
      (Object.keys(SCENE_DRAWINGS) as SceneName[]).map((name) => {
        const d = drawScene(name, seededRandom(hashText('2026-12-14')));
        return [name, `${d.ink} ${sha(d.defs + d.body)}`];
      }),
    );
    expect(hashes).toEqual(GOLDEN_DRAWINGS);
    expect(new Set(Object.values(hashes)).size).toBe(23);
  });
});

describe('doneScene', () => {
  it.each<[string, string, number, number, boolean, SceneName, number | undefined]>([
    ['1 January', '2027-01-01', 1, 1, true, 'firstSunrise', undefined],
    ['2 January', '2027-01-02', 1, 1, true, 'newYearEve', undefined],
    ['31 December', '2026-12-31', 1, 1, true, 'newYearEve', undefined],
    ['20 December', '2026-12-20', 1, 1, true, 'christmasVillage', undefined],
    ['24 December', '2026-12-24', 1, 1, true, 'christmasEve', undefined],
    ['25 December', '2026-12-25', 1, 1, true, 'christmasDay', undefined],
    ['reaching level 10 today', '2026-06-10', 10, 9, true, 'blossom', 10],
    ['skipping levels: the highest newly unlocked', '2026-06-10', 12, 4, true, 'blossom', 10],
    ['a new level wins over Christmas', '2026-12-24', 5, 4, true, 'snow', 5],
  ])('%s', (_, date, level, start, seasonal, name, unlockedAt) => {
    const scene = doneScene(date, level, start, seasonal);
    expect(scene.name).toBe(name);
    expect(scene.unlockedAt).toBe(unlockedAt);
  });

  it('takes an everyday scene on Christmas with seasonal scenes off', () => {
    expect(EVERYDAY_SCENES).toContain(doneScene('2026-12-25', 1, 1, false).name);
  });

  it('gives each day of a year a picture by its rules, the same each time', () => {
    const seen = new Set<SceneName>();
    let date = '2026-01-01';
    for (let i = 0; i < 365; i++, date = addDays(date, 1)) {
      const scene = doneScene(date);
      expect(doneScene(date)).toEqual(scene);
      expect(scene.svg.startsWith('<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1350"')).toBe(true);
      // Numbers carry one decimal at most.
      expect(scene.svg).not.toMatch(/\d\.\d\d/);
      const md = date.slice(5);
      if (md === '01-01') expect(scene.name).toBe('firstSunrise');
      else if (md === '01-02' || md === '12-31') expect(scene.name).toBe('newYearEve');
      else if (md >= '12-20' && md <= '12-26') expect(SEASONAL_SCENES.slice(0, 3)).toContain(scene.name);
      else expect(EVERYDAY_SCENES).toContain(scene.name);
      seen.add(scene.name);
    }
    expect(EVERYDAY_SCENES.every((name) => seen.has(name))).toBe(true);
  });

  it('adds what the level has unlocked to the everyday pool', () => {
    const names = new Set<SceneName>();
    let date = '2026-02-01';
    for (let i = 0; i < 60; i++, date = addDays(date, 1)) names.add(doneScene(date, 50, 50).name);
    expect(names.size).toBe(18);
  });

  it('words its title and count', () => {
    expect(doneSceneWords(1)).toEqual({ title: 'All done for today', line: '1 task ticked off' });
    expect(doneSceneWords(4).line).toBe('4 tasks ticked off');
  });
});

// Pinned once from the generator and the drawings as they are; a drawing changed on purpose gets its
// new hash here, and the test says which.
const GOLDEN_SEED = 67734399;
const GOLDEN_FIRST = ['0.43105232', '0.93705162', '0.51345198'];
const GOLDEN_DRAWINGS: Record<string, string> = {
  aurora: 'light 094025984f34ec7b',
  autumn: 'dark 4ebb28e23967dc29',
  balloons: 'dark 5ad31ade61ecbcab',
  blossom: 'dark 60e1fc81e0c97223',
  canyon: 'dark 7fee85ba9ae62205',
  christmasDay: 'light 60ba1fc0e0fb30e6',
  christmasEve: 'light 14d7bdf6a5b94e50',
  christmasVillage: 'dark 37f19c7063952012',
  city: 'light 4ad26850dd9dc7e9',
  dunes: 'dark bfe186ae05a156ab',
  fields: 'dark 9936174e9563ac1c',
  firstSunrise: 'light c982d5b8b526c5a1',
  forest: 'dark c2622c056bd8ccc4',
  galaxy: 'light 179cf0cc564f1ad1',
  hills: 'dark 9e20f971dfe2e568',
  islands: 'dark c9edceaa29fbfe9b',
  lake: 'dark 567482ebbe9b8fdd',
  lighthouse: 'light 73a4ffa0662924ed',
  newYearEve: 'light f6145eb7c041a687',
  night: 'light 3429f6bfd890f134',
  sea: 'light 3672d142085d84fa',
  snow: 'dark 8d2561592094dc8f',
  waterfall: 'dark c9964975a0e4d0ff',
};
