// Run with: npx vitest bench --run bench/doneScene.bench.ts
// The done picture as Today makes it: the scene chosen and drawn for a day, every kind of scene in
// turn (a run of days at level 50 reaches all 18 of the pool; the seasonal ones by their dates).
import { bench, describe } from 'vitest';
import { doneScene } from '../web/celebrate';
import { addDays } from '../web/model';

const DAYS = Array.from({ length: 18 }, (_, i) => addDays('2026-03-01', i));
const SEASONAL = ['2026-12-20', '2026-12-24', '2026-12-25', '2026-12-31', '2027-01-01'];
let next = 0;

describe('done picture', () => {
  bench('doneScene, an everyday or unlocked scene', () => {
    doneScene(DAYS[next++ % DAYS.length]!, 50, 50);
  });
  bench('doneScene, a seasonal scene', () => {
    doneScene(SEASONAL[next++ % SEASONAL.length]!);
  });
});
