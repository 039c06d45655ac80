// What the app icons and the done picture need to know of the account's achievements: its age,
// the level and the finished resolutions.
import { store } from '../store';
import { celebrateReaders } from './readers';
import { levelOf, levelsOf, type Levels } from './xp';

export { accountYears } from './achievements';

/** The current level. */
export function knownLevel(): number | undefined {
  return levelOf(store.getState());
}

/** The level and the level at the start of the day `now` falls in. */
export function knownLevels(now: number): Levels {
  return levelsOf(store.getState(), now);
}

/** The number of finished resolutions, when the resolutions' readers are linked. */
export function knownResolutionsFinished(): number | undefined {
  try {
    const { goals, tasks } = store.getState();
    return celebrateReaders().finishedGoals(goals, tasks).length;
  } catch {
    return undefined;
  }
}
