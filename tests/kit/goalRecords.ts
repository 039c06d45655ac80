// A whole resolution record for the goal tests: a year of reading, a book a week, from which a
// test changes only what it is about.
import type { Goal } from '../../web/model';

export function goalRecord(fields: Partial<Goal> = {}): Goal {
  return {
    id: fields.title ?? 'g',
    title: 'Read 24 books',
    unit: 'books',
    target: 24,
    startValue: 0,
    perWeek: 1,
    weekday: 0,
    milestoneTitle: 'Read',
    startDate: '2026-01-01',
    endDate: '2026-12-31',
    icon: '📚',
    color: '#e5484d',
    notes: '',
    active: true,
    archived: false,
    createdAt: 1,
    updatedAt: 1,
    deleted: false,
    ...fields,
  };
}
