// The review's task lists in their promised order over many ties: by due day then time, by
// creation, by last change and by postponements, ties kept in the store's order, in zones whose
// clocks change inside the reviewed week.
import { beforeAll, describe, expect, test } from 'vitest';
import { addDays, type Task } from '../model';
import { loadReview } from './reviewLinks';
import { at, task, stateOf } from '../../tests/kit/reviewRecords';
import { computeReview, reviewWindow } from '../review';

beforeAll(() => loadReview());

const byDue = (a: Task, b: Task) =>
  a.due!.date < b.due!.date ? -1 : a.due!.date > b.due!.date ? 1 : (a.due!.time ?? '') < (b.due!.time ?? '') ? -1 : (a.due!.time ?? '') > (b.due!.time ?? '') ? 1 : 0;
const ORDERS = {
  overdue: byDue,
  upcoming: byDue,
  unscheduled: (a: Task, b: Task) => a.createdAt - b.createdAt,
  stale: (a: Task, b: Task) => a.updatedAt - b.updatedAt,
  slipping: (a: Task, b: Task) => b.postponeCount - a.postponeCount,
} as const;

// Mondays after the spring and autumn changes of Europe and North America, and of Sydney.
describe.each(['2026-03-30', '2026-11-02', '2026-04-06'])('week before %s', (today) => {
  test('each list is in its order, ties in the store order', () => {
    const tasks: Task[] = [];
    for (let i = 0; i < 400; i++) {
      const day = addDays(today, (i % 23) - 40);
      const stamp = at(addDays(today, -((i * 7) % 50)), i % 3 === 0 ? '01:30' : '12:00');
      const due = i % 4 === 0 ? null : { date: addDays(today, (i % 19) - 12), time: i % 5 === 0 ? null : ['02:30', '09:00', '23:59'][i % 3]! };
      tasks.push(task(`t${i}`, { createdAt: at(day, '08:00'), updatedAt: stamp, due, postponeCount: i % 6 }));
    }
    const state = stateOf({ tasks });
    const now = at(today, '10:00');
    const review = computeReview(state, reviewWindow(at(today, '09:00')), 'week', now);
    const place = new Map([...state.tasks.keys()].map((id, i) => [id, i]));
    for (const [name, order] of Object.entries(ORDERS)) {
      const list = review[name as keyof typeof ORDERS];
      expect(list.length, name).toBeGreaterThan(name === 'slipping' ? 5 : 20);
      for (let i = 1; i < list.length; i++) {
        const [a, b] = [list[i - 1]!, list[i]!];
        const c = order(a, b);
        expect(c <= 0 && (c < 0 || place.get(a.id)! < place.get(b.id)!), `${name} at ${i}`).toBe(true);
      }
    }
  });
});
