import { describe, expect, it } from 'vitest';
import { IMPORT_CARD_DAYS, PASTE_TASKS_MAX } from './constants';
import { firstUseOf, showImportCard } from './card';
import { pastedTasks } from './paste';

// Sunday 1 March 2026, noon UTC.
const NOW = Date.UTC(2026, 2, 1, 12);

describe('pastedTasks', () => {
  it('reads a line as typed, an indented plain line as its notes, an indented marked line as a subtask', () => {
    const plain = pastedTasks('Buy milk tomorrow\n  from the corner shop', 'L', NOW).inputs;
    expect(plain).toHaveLength(1);
    expect(plain[0]).toMatchObject({ title: 'Buy milk', listId: 'L', due: { date: '2026-03-02', time: null }, notes: 'from the corner shop', subtasks: [] });
    const marked = pastedTasks('- Buy milk tomorrow\n  - from the corner shop', 'L', NOW).inputs;
    expect(marked).toHaveLength(1);
    expect(marked[0]).toMatchObject({ title: 'Buy milk', notes: '', subtasks: [{ title: 'from the corner shop', done: false }] });
  });

  it('keeps list words as text so the task stays in the chosen list, and ticks ticked lines', () => {
    const [task, done] = pastedTasks('- Email ~Work about !high\n- [x] Old one @2026-02-20', 'L', NOW).inputs;
    expect(task).toMatchObject({ title: 'Email ~Work about', listId: 'L', priority: 3 });
    expect(done).toMatchObject({ title: 'Old one', done: true, due: { date: '2026-02-20', time: null } });
  });

  it(`adds at most ${PASTE_TASKS_MAX} at a time`, () => {
    const many = pastedTasks(Array.from({ length: PASTE_TASKS_MAX + 3 }, (_, i) => `Task ${i}`).join('\n'), null, NOW);
    expect(many.inputs).toHaveLength(PASTE_TASKS_MAX);
    expect(many.cut).toBe(true);
    expect(pastedTasks('one\ntwo', null, NOW).cut).toBe(false);
  });
});

describe('showImportCard', () => {
  const DAY = 86_400_000;
  const samples = new Set(['Tick this off']);
  const own = (n: number) => Array.from({ length: n }, (_, i) => ({ title: `Task ${i}` }));
  it.each<[string, { title: string }[], number, boolean, boolean]>([
    ['a new user', [], NOW - DAY, false, true],
    ['dismissed', [], NOW - DAY, true, false],
    ['two weeks on', [], NOW - IMPORT_CARD_DAYS * DAY, false, true],
    ['past two weeks', [], NOW - IMPORT_CARD_DAYS * DAY - 1, false, false],
    ['first use unknown', own(3), 0, false, true],
    ['nine own tasks and the samples', [...own(9), { title: 'Tick this off' }, { title: 'Tick this off' }], NOW, false, true],
    ['ten own tasks', own(10), NOW, false, false],
  ])('%s', (_, tasks, firstUse, dismissed, shown) => {
    expect(showImportCard(tasks, firstUse, dismissed, NOW, samples)).toBe(shown);
  });

  it('reckons the first use only while the tasks leave the card in play', () => {
    let asked = 0;
    const firstUse = () => {
      asked += 1;
      return NOW - IMPORT_CARD_DAYS * DAY - 1;
    };
    expect(showImportCard(own(10), firstUse, false, NOW, samples)).toBe(false);
    expect(asked).toBe(0);
    expect(showImportCard(own(9), firstUse, false, NOW, samples)).toBe(false);
    expect(asked).toBe(1);
  });

  it('takes the earliest known creation as the first use', () => {
    expect(firstUseOf([{ createdAt: 0 }, { createdAt: 50 }], [{ createdAt: 20 }])).toBe(20);
    expect(firstUseOf([], [{ createdAt: 0 }])).toBe(0);
  });
});
