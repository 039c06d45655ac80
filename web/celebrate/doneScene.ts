// The done picture: which landscape a finished day gets, and its words.
import { t } from '../i18n';
import { dayNumberOf, inSeason } from '../model';
import { EVERYDAY_SCENES, SCENE_UNLOCK_LEVELS, drawScene, type SceneName } from './scenes/library';
import { SCENE_H, SCENE_W, type Ink } from './scenes/kit';
import { hashText, seededRandom } from './scenes/seeded';

export { SCENE_UNLOCK_LEVELS } from './scenes/library';
export type { SceneName } from './scenes/library';

export const DONE_SCENE_SIZE = { width: SCENE_W, height: SCENE_H } as const;

export interface DoneScene {
  /** An SVG document of `DONE_SCENE_SIZE`. */
  readonly svg: string;
  /** The colour of text drawn over the picture. */
  readonly ink: Ink;
  readonly name: SceneName;
  /** The level that has just unlocked this scene, when that is why it was chosen. */
  readonly unlockedAt?: number;
}

const CHRISTMAS_SCENES = ['christmasVillage', 'christmasEve', 'christmasDay'] as const;

function partsOf(date: string): [year: number, month: number, day: number] {
  return date.split('-').map(Number) as [number, number, number];
}

function seasonalSceneOf(date: string): SceneName | null {
  const [year, month, day] = partsOf(date);
  const noon = new Date(year, month - 1, day, 12);
  if (inSeason('christmasScene', noon)) return CHRISTMAS_SCENES[(day + 1) % 3]!;
  if (inSeason('newYearScene', noon)) return month === 1 && day === 1 ? 'firstSunrise' : 'newYearEve';
  return null;
}

function chooseScene(date: string, level: number, startLevel: number, seasonal: boolean): { name: SceneName; unlockedAt?: number } {
  // A level reached today shows off what it unlocked before anything else.
  const fresh = SCENE_UNLOCK_LEVELS.filter(([at]) => at <= level && at > startLevel).at(-1);
  if (fresh) return { name: fresh[1], unlockedAt: fresh[0] };
  const seasonalName = seasonal ? seasonalSceneOf(date) : null;
  if (seasonalName) return { name: seasonalName };
  const pool: SceneName[] = [...EVERYDAY_SCENES, ...SCENE_UNLOCK_LEVELS.filter(([at]) => at <= level).map(([, name]) => name)];
  const day = dayNumberOf(...partsOf(date));
  return { name: pool[((day % pool.length) + pool.length) % pool.length]! };
}

/** The picture of a finished day: the same date and levels always give the same picture. */
export function doneScene(date: string, level = 1, startLevel: number = level, seasonal = true): DoneScene {
  const chosen = chooseScene(date, level, startLevel, seasonal);
  const drawing = drawScene(chosen.name, seededRandom(hashText(date)));
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" width="${SCENE_W}" height="${SCENE_H}" viewBox="0 0 ${SCENE_W} ${SCENE_H}" preserveAspectRatio="xMidYMid slice">` +
    `<defs>${drawing.defs}</defs>${drawing.body}</svg>`;
  return { svg, ink: drawing.ink, name: chosen.name, ...(chosen.unlockedAt === undefined ? {} : { unlockedAt: chosen.unlockedAt }) };
}

/** The title and the count line shown with the done picture. */
export function doneSceneWords(doneCount: number): { title: string; line: string } {
  return { title: t('done.title'), line: t('done.line', { count: doneCount }) };
}
