// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';

vi.mock('../i18n', () => ({
  t: (key: string, values?: Record<string, unknown>) => (values ? `${key}${JSON.stringify(values)}` : key),
  getLocale: () => 'en',
  lazily: <T extends object>(build: () => T): T => build(),
}));

import type { Recurrence, Task } from './records';
import { describeRecurrence, describeRepeatAnchor, monthRepeatChoiceKey, monthRepeatChoices } from './recurrenceText';
import { repeatHealth } from './repeatHealth';

describe('describeRecurrence', () => {
  it.each<[Recurrence, string]>([
    [{ freq: 'daily', interval: 1 }, 'recurrence.daily'],
    [{ freq: 'daily', interval: 3 }, 'recurrence.everyDays{"count":3}'],
    [{ freq: 'weekdays', interval: 4 }, 'recurrence.weekdays'],
    [{ freq: 'weekly', interval: 2, byWeekday: [4, 1] }, 'recurrence.onDays{"base":"recurrence.everyWeeks{\\"count\\":2}","days":"Mondates.listSeparatorThu"}'],
    [{ freq: 'monthly', interval: 1 }, 'recurrence.monthly'],
    [{ freq: 'monthly', interval: 1, byNthWeekday: { nth: -1, weekday: 5 } }, 'recurrence.onNthLast{"base":"recurrence.everyMonth","weekday":"Friday"}'],
    [{ freq: 'yearly', interval: 2 }, 'recurrence.everyYears{"count":2}'],
  ])('%j', (rule, out) => expect(describeRecurrence(rule)).toBe(out));

  it('wraps yearly nth weekdays in their month and adds until', () => {
    const text = describeRecurrence({ freq: 'yearly', interval: 1, byNthWeekday: { nth: 4, weekday: 4 }, until: '2030-11-28' }, Date.parse('2026-01-01T00:00:00Z'), '2026-11-26');
    expect(text).toMatch(/^recurrence\.until\{"base":"recurrence\.ofMonth.*November.*"date":"/);
  });

  it('says where a repeat counts from', () => {
    const r: Recurrence = { freq: 'daily', interval: 1 };
    const d = { date: '2026-01-01', time: null };
    expect(describeRepeatAnchor({ recurrence: r, due: d, deadline: d })).toBe('taskDetail.repeatsFromDateWithDeadline');
    expect(describeRepeatAnchor({ recurrence: r, due: d, deadline: null })).toBe('taskDetail.repeatsFromDate');
    expect(describeRepeatAnchor({ recurrence: r, due: null, deadline: d })).toBe('taskDetail.repeatsFromDeadline');
    expect(describeRepeatAnchor({ recurrence: r, due: null, deadline: null })).toBe('taskDetail.repeatNeedsADateToStart');
  });
});

describe('monthRepeatChoices', () => {
  it.each<[Recurrence, string, string[]]>([
    [{ freq: 'monthly', interval: 1 }, '2026-03-10', ['day', '2:2']],
    [{ freq: 'monthly', interval: 1 }, '2026-03-27', ['day', '4:5', '-1:5']],
    [{ freq: 'monthly', interval: 1 }, '2026-03-31', ['day', '-1:2']],
    [{ freq: 'monthly', interval: 1, byNthWeekday: { nth: 1, weekday: 0 } }, '2026-03-10', ['day', '2:2', '1:0']],
    [{ freq: 'weekly', interval: 1 }, '2026-03-10', []],
  ])('%j on %s', (rule, day, keys) => {
    const choices = monthRepeatChoices(rule, day);
    expect(choices.map((c) => c.key)).toEqual(keys);
    for (const c of choices) expect(monthRepeatChoiceKey(c.rule)).toBe(c.key);
  });

  it('labels yearly choices with their month', () => {
    const [day, nth] = monthRepeatChoices({ freq: 'yearly', interval: 1, byMonthDay: 10 }, '2026-03-10');
    expect(day!.label).toMatch(/^repeat\.onDate/);
    expect(day!.rule).not.toHaveProperty('byMonthDay');
    expect(nth!.label).toMatch(/^recurrence\.ofMonth.*March/);
  });
});

describe('repeatHealth', () => {
  const NOW = Date.parse('2026-06-30T12:00:00Z');
  const series = { id: 'series123', title: 'Mow', listId: 'L', recurrence: { freq: 'weekly', interval: 1 } } as Task;
  const copy = (id: string, done: string, due: string, extra: Partial<Task> = {}): Task =>
    ({
      id,
      title: 'Mow',
      listId: 'L',
      status: 'done',
      deleted: false,
      recurrence: null,
      seriesId: 'series123',
      completedAt: Date.parse(`${done}T10:00:00Z`),
      createdAt: 1,
      due: { date: due, time: null },
      ...extra,
    }) as Task;

  it('counts copies and suggests the real rhythm', () => {
    const all = [
      copy('a', '2026-05-01', '2026-05-01'),
      copy('b', '2026-05-15', '2026-05-08'),
      copy('c', '2026-05-29', '2026-05-22'),
      copy('d', '2026-06-12', '2026-06-12'),
      // an old-style copy without seriesId, recognised by title, list and creation
      { ...copy('e', '2026-06-26', '2026-06-26'), seriesId: undefined, createdAt: Date.parse('2026-06-26T10:00:00Z') } as Task,
      copy('other', '2026-06-20', '2026-06-20', { seriesId: 'someone' }),
      copy('live', '2026-06-21', '2026-06-21', { deleted: true }),
    ];
    const h = repeatHealth(series, all, NOW)!;
    expect(h).toEqual({
      done: 5,
      onTime: 3,
      everyDays: 14,
      ruleDays: 7,
      suggestion: { freq: 'weekly', interval: 2 },
      suggestionKey: 'weekly:2',
    });
    expect(repeatHealth({ ...series, repeatOfferDeclined: 'weekly:2' }, all, NOW)!.suggestion).toBeNull();
    expect(repeatHealth(series, all.slice(0, 2), NOW)).toBeNull();
  });

  it.each<[Recurrence, number[], Recurrence | null]>([
    [{ freq: 'daily', interval: 1 }, [3, 3, 3], { freq: 'daily', interval: 3 }],
    [{ freq: 'daily', interval: 1 }, [1, 2, 1], null],
    [{ freq: 'weekly', interval: 4 }, [60, 60, 60], { freq: 'monthly', interval: 2 }],
    [{ freq: 'monthly', interval: 1, byNthWeekday: { nth: 1, weekday: 1 } }, [61, 61, 61], { freq: 'monthly', interval: 2, byNthWeekday: { nth: 1, weekday: 1 } }],
    [{ freq: 'weekly', interval: 1 }, [17, 17, 17], { freq: 'daily', interval: 17 }],
    [{ freq: 'yearly', interval: 1 }, [30, 30, 30], null],
  ])('%j with gaps %j', (rule, gaps, suggestion) => {
    const days = ['2026-01-05'];
    for (const g of gaps) days.push(new Date(Date.parse(`${days.at(-1)}T00:00:00Z`) + g * 86_400_000).toISOString().slice(0, 10));
    const all = days.map((d, i) => copy(`c${i}`, d, d));
    const h = repeatHealth({ ...series, recurrence: rule }, all, Date.parse(`${days.at(-1)}T12:00:00Z`))!;
    expect(h.suggestion).toEqual(suggestion);
  });
});
