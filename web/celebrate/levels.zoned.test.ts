// @vitest-environment node
import { beforeAll, describe, expect, it } from 'vitest';
import { addDays, fromDateStr } from '../model';
import { createVeskStore } from '../store';
import { daysAroundClockChanges } from '../../tests/kit/clockChanges';
import { doneScene } from './doneScene';
import { setCelebrateReaders, type CelebrateReaders } from './readers';
import { levelsOf } from './xp';

/** A local time of day, by the wall clock. */
const local = (day: string, hour: number) => {
  const d = fromDateStr(day);
  d.setHours(Math.floor(hour), Math.round((hour % 1) * 60));
  return d.getTime();
};

beforeAll(() => setCelebrateReaders({ finishedGoals: () => [] } as unknown as CelebrateReaders));

describe('the level at the start of the day', () => {
  it.each(daysAroundClockChanges())('%s: a level reached today is news today only', (day) => {
    let now = local(addDays(day, -1), 23.5);
    const store = createVeskStore({ now: () => now });
    const s = () => store.getState();
    const finish = (n: number) => {
      for (const task of s().addTasks(Array.from({ length: n }, (_, i) => ({ title: `Task ${i}` })))) s().completeTask(task.id);
    };
    // 480 points by late yesterday: level 4, 20 short of level 5.
    finish(48);
    now = local(day, 0.5);
    expect(levelsOf(s(), now)).toEqual({ level: 4, startLevel: 4 });
    finish(2);
    expect(levelsOf(s(), now)).toEqual({ level: 5, startLevel: 4 });
    expect(doneScene(day, 5, 4).unlockedAt).toBe(5);
    now = local(addDays(day, 1), 0.5);
    expect(levelsOf(s(), now)).toEqual({ level: 5, startLevel: 5 });
  });
});
