import { describe, expect, it } from 'vitest';
import { isValidRecurrence, type Recurrence } from '../../model';
import { typedAmount, typedStep } from './WorkFields';
import { afterOptions, committedTitle, customMinutes, movedBefore, movedHighlight, nextPriority, typedTags, withReminder, withTags } from './detailRules';
import { movedDay, quickDays, shiftMonth, withDay, withTime, withZone } from './dueRules';
import { applyRepeatChoice, clampInterval, repeatChoiceOf, toggleWeekday, withEnd, withUnit } from './repeatRules';

const monthlyUntil: Recurrence = { freq: 'monthly', interval: 1, until: '2027-06-30' };
const nthMonthly: Recurrence = { freq: 'monthly', interval: 1, byNthWeekday: { nth: 2, weekday: 2 } };

describe('repeat editor rules', () => {
  it.each<[string, Recurrence | null, string]>([
    ['no rule', null, 'none'],
    ['daily', { freq: 'daily', interval: 1 }, 'daily'],
    ['every 2 weeks', { freq: 'weekly', interval: 2 }, 'biweekly'],
    ['weekly on chosen days', { freq: 'weekly', interval: 1, byWeekday: [1, 3] }, 'custom-weekly'],
    ['every 3 days', { freq: 'daily', interval: 3 }, 'custom'],
  ])('shows %s as its choice', (_, rule, choice) => {
    expect(repeatChoiceOf(rule)).toBe(choice);
  });

  it.each<[string, Parameters<typeof applyRepeatChoice>, Recurrence | null]>([
    ['Weekly after a monthly rule with an end keeps the end', ['weekly', monthlyUntil, '2027-01-05'], { freq: 'weekly', interval: 1, until: '2027-06-30' }],
    ['Monthly keeps the nth weekday of a monthly rule', ['monthly', { ...nthMonthly, interval: 2 }, '2027-01-12'], nthMonthly],
    ['chosen days start on the start day, keeping a weekly interval', ['custom-weekly', { freq: 'weekly', interval: 2 }, '2027-01-06'], { freq: 'weekly', interval: 2, byWeekday: [3] }],
    ['custom from weekdays becomes every 2 days', ['custom', { freq: 'weekdays', interval: 1 }, '2027-01-06'], { freq: 'daily', interval: 2 }],
    ['custom from weekly becomes every 3 weeks', ['custom', { freq: 'weekly', interval: 1 }, '2027-01-06'], { freq: 'weekly', interval: 3 }],
    ['no repeat', ['none', monthlyUntil, '2027-01-06'], null],
  ])('%s', (_, args, expected) => {
    expect(applyRepeatChoice(...args)).toEqual(expected);
  });

  it('caps the custom interval so the stored rule stays valid', () => {
    expect([0, 1, 2.4, 365, 366, 999, Number.NaN].map(clampInterval)).toEqual([1, 1, 2, 365, 365, 365, 1]);
    expect(isValidRecurrence({ freq: 'daily', interval: clampInterval(999) })).toBe(true);
  });

  it('changing the unit keeps interval and end and drops the rest', () => {
    expect(withUnit({ freq: 'monthly', interval: 4, byMonthDay: 3, until: '2028-01-01' }, 'weekly')).toEqual({ freq: 'weekly', interval: 4, until: '2028-01-01' });
  });

  it('keeps at least one weekday on and the days sorted', () => {
    const rule: Recurrence = { freq: 'weekly', interval: 1, byWeekday: [3] };
    expect(toggleWeekday(rule, 3)).toBe(rule);
    expect(toggleWeekday(toggleWeekday(rule, 1), 5).byWeekday).toEqual([1, 3, 5]);
  });

  it('"After a number of times" with 3 ends on the third occurrence', () => {
    expect(withEnd({ freq: 'daily', interval: 1 }, '2027-01-10', 'count', 3).until).toBe('2027-01-12');
    expect(withEnd({ freq: 'weekly', interval: 1, until: '2027-02-01' }, '2027-01-10', 'never').until).toBeNull();
  });
});

describe('date picker rules', () => {
  // 2027-01-31 is a Sunday.
  it.each<[string, string, number, string | null]>([
    ['ArrowRight', '2027-01-31', 1, '2027-02-01'],
    ['ArrowLeft', '2027-01-01', 1, '2026-12-31'],
    ['ArrowDown', '2027-01-28', 1, '2027-02-04'],
    ['ArrowUp', '2027-01-03', 1, '2026-12-27'],
    ['Home', '2027-01-31', 1, '2027-01-25'],
    ['End', '2027-01-25', 1, '2027-01-31'],
    ['Home', '2027-01-31', 0, '2027-01-31'],
    ['End', '2027-01-31', 0, '2027-02-06'],
    ['PageDown', '2027-01-31', 1, '2027-02-28'],
    ['PageUp', '2027-03-31', 1, '2027-02-28'],
    ['PageUp', '2027-01-15', 1, '2026-12-15'],
    ['Enter', '2027-01-15', 1, null],
  ])('%s from %s (weeks from weekday %i) focuses %s', (key, day, weekStartsOn, expected) => {
    expect(movedDay(day, key, weekStartsOn)).toBe(expected);
  });

  it('moves across years', () => {
    expect([shiftMonth('2027-01', -1), shiftMonth('2027-12', 1)]).toEqual(['2026-12', '2028-01']);
  });

  it('quick days come after today, even when today is that weekday', () => {
    // 2027-01-04 is a Monday.
    expect(Object.fromEntries(quickDays('2027-01-04').map((q) => [q.id, q.day]))).toEqual({
      today: '2027-01-04',
      tomorrow: '2027-01-05',
      nextMonday: '2027-01-11',
      nextSaturday: '2027-01-09',
      inAWeek: '2027-01-11',
    });
  });

  it('keeps time and zone when the day changes; an emptied time drops the zone', () => {
    const due = { date: '2027-01-04', time: '09:30', tz: 'Asia/Tokyo' };
    expect(withDay(due, '2027-01-08')).toEqual({ ...due, date: '2027-01-08' });
    expect(withTime(due, '10:15', '2027-01-01')).toEqual({ ...due, time: '10:15' });
    expect(withTime(due, '', '2027-01-01')).toEqual({ date: '2027-01-04', time: null });
    expect(withTime(null, '25:00', '2027-01-01')).toBeNull();
    expect(withZone({ date: '2027-01-04', time: null }, 'Asia/Tokyo')).toEqual({ date: '2027-01-04', time: null });
  });
});

describe('detail field rules', () => {
  it('cycles the priority', () => {
    expect([0, 1, 2, 3].map((p) => nextPriority(p as 0))).toEqual([1, 2, 3, 0]);
  });

  it('splits typed tags and adds each once', () => {
    expect(typedTags(' #Work, home  work,,')).toEqual(['work', 'home']);
    expect(withTags(['home'], ['work', 'home'])).toEqual(['home', 'work']);
  });

  it('keeps the old title when the new one is blank', () => {
    expect(committedTitle('Pay rent', '   ')).toBe('Pay rent');
    expect(committedTitle('Pay rent', ' Pay bills ')).toBe('Pay bills');
  });

  it('stores a reminder once and keeps them ascending', () => {
    expect(withReminder([10, 60], 30)).toEqual([10, 30, 60]);
    expect(withReminder([10, 60], 60)).toEqual([10, 60]);
  });

  it.each([
    ['0', 0],
    ['10080', 10080],
    ['10081', null],
    ['-5', null],
    ['2.5', null],
    ['', null],
  ])('custom minutes %j give %j', (text, minutes) => {
    expect(customMinutes(text)).toBe(minutes);
  });

  it('offers to add the typed title unless a candidate has it exactly', () => {
    const candidates = [
      { id: 'a', title: 'Buy paint' },
      { id: 'b', title: 'Buy paint brushes' },
    ];
    expect(afterOptions(candidates, 'buy PAINT ').map((o) => o.kind)).toEqual(['task', 'task']);
    expect(afterOptions(candidates, 'Buy')).toEqual([...candidates.map((c) => ({ kind: 'task', ...c })), { kind: 'add', title: 'Buy' }]);
    expect(
      afterOptions(
        Array.from({ length: 12 }, (_, i) => ({ id: `${i}`, title: `t${i}` })),
        '',
      ),
    ).toHaveLength(8);
    expect(afterOptions([], '  ')).toEqual([]);
  });

  it('moves the highlight round at both ends', () => {
    expect([movedHighlight(2, 1, 3), movedHighlight(0, -1, 3), movedHighlight(0, 1, 0)]).toEqual([0, 2, 0]);
  });

  it.each([
    ['1,200', 1200],
    [' 12.6 ', 13],
    ['0.5', 1],
    ['0.4', null],
    ['0', null],
    ['-3', null],
    ['ten', null],
    ['', null],
  ])('a target amount typed as %j is %j', (text, amount) => {
    expect(typedAmount(text)).toBe(amount);
  });

  it.each([
    ['4', 4],
    ['50', 20],
    ['', null],
    ['0', null],
  ])('a step typed as %j for a target of 20 is %j', (text, step) => {
    expect(typedStep(text, 20)).toBe(step);
  });

  it.each<[string, string, string | null, string[]]>([
    ['up onto an earlier one', 'c', 'a', ['c', 'a', 'b']],
    ['down onto a later one', 'a', 'b', ['b', 'a', 'c']],
    ['to the end', 'a', null, ['b', 'c', 'a']],
    ['onto itself', 'b', 'b', ['a', 'b', 'c']],
    ['an unknown one', 'x', 'a', ['a', 'b', 'c']],
  ])('moves a subtask %s', (_, id, target, order) => {
    expect(movedBefore(['a', 'b', 'c'], id, target)).toEqual(order);
  });
});
