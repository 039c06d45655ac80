// @vitest-environment node
// Filling the editor from typed text and planning the next year. Run in every device zone: the
// planning year and the new year's dates are local days.
import { beforeAll, describe, expect, it } from 'vitest';
import { goalRecord } from '../../tests/kit/goalRecords';
import { EN_MESSAGES, setLocale } from '../i18n';
import { parseResolution } from './parseResolution';
import { COOK_ICON, EDITOR_ICONS } from './resolutionWords';
import { carryOverGoals, goalDraftFrom, planYearPrompt, planningYear, resolutionFill, resolutionStarters, type ResolutionField } from './yearPlan';

const at = (day: string, hour = 10) => new Date(Number(day.slice(0, 4)), Number(day.slice(5, 7)) - 1, Number(day.slice(8, 10)), hour).getTime();

beforeAll(() => setLocale('en', EN_MESSAGES));

describe('resolutionFill', () => {
  const NOW = at('2026-03-01');
  const defaults = { target: '', unit: '', startValue: '0', startDate: '2026-03-01', endDate: '2026-12-31', icon: '🎯' };
  const fill = (text: string, touched: ResolutionField[] = [], dates = { startDate: defaults.startDate, endDate: defaults.endDate }) =>
    resolutionFill(text, { touched: new Set(touched), defaults, ...dates, now: NOW, icons: EDITOR_ICONS, language: 'en' });

  it('fills every untouched field and says it found a target', () => {
    expect(fill('Read 24 books')).toEqual({
      filled: true,
      values: { target: '24', unit: 'books', perWeek: '', every: '', milestoneTitle: 'Read', startValue: '0', startDate: '2026-03-01', endDate: '2026-12-31', icon: '📚' },
    });
  });

  it('never overwrites a field the user typed in', () => {
    const { values, filled } = fill('Read 24 books', ['target', 'icon']);
    expect(filled).toBe(true);
    expect(values).not.toHaveProperty('target');
    expect(values).not.toHaveProperty('icon');
    expect(values.unit).toBe('books');
  });

  it('keeps the defaults when no target is found, and an icon only when the editor offers it', () => {
    expect(fill('Be kinder to people')).toMatchObject({ filled: false, values: { target: '', unit: '', icon: '🎯' } });
    // The swimmer is not among the editor's icons; the arm that follows it is.
    expect(fill('Swim 20 laps').values.icon).toBe('💪');
  });

  it('sizes a rate to the dates the user set, not the defaults', () => {
    const dates = { startDate: '2026-06-01', endDate: '2026-06-28' };
    expect(fill('Run 10 km a week', ['startDate', 'endDate'], dates).values).toMatchObject({ target: '40', perWeek: '10', every: 'week' });
    expect(fill('Run 10 km a week', [], dates).values).toMatchObject({ target: '430' });
  });
});

describe('starters', () => {
  it('are the eight starters in order, each read to a target and an icon', () => {
    const starters = resolutionStarters();
    expect(starters.map((s) => s.id)).toEqual(['read', 'run', 'gym', 'save', 'language', 'meditate', 'write', 'cook']);
    for (const s of starters) {
      const draft = parseResolution(s.title, { now: at('2026-03-01'), language: 'en' });
      expect(draft.target, s.title).toBeGreaterThan(0);
      expect(draft.icons.length, s.title).toBeGreaterThan(0);
    }
    expect(parseResolution(starters[7]!.title, { language: 'en' }).icons).toContain(COOK_ICON);
  });
});

describe('year planning', () => {
  it.each([
    ['2026-12-01', 2027],
    ['2026-12-31', 2027],
    ['2027-01-01', 2027],
    ['2027-01-31', 2027],
    ['2027-02-01', null],
    ['2026-11-30', null],
  ])('on %s the planning year is %s', (day, year) => {
    expect(planningYear(at(day))).toBe(year);
  });

  it('offers to plan the year unless it was dismissed or a resolution already starts in it', () => {
    const now = at('2026-12-10');
    expect(planYearPrompt([goalRecord({})], null, now)).toBe(2027);
    expect(planYearPrompt([goalRecord({})], 2027, now)).toBeNull();
    expect(planYearPrompt([goalRecord({ startDate: '2027-01-01', endDate: '2027-12-31' })], null, now)).toBeNull();
    // A deleted one does not count.
    expect(planYearPrompt([goalRecord({ startDate: '2027-01-01', endDate: '2027-12-31', deleted: true })], null, now)).toBe(2027);
    expect(planYearPrompt([], null, at('2026-06-10'))).toBeNull();
  });

  it('carries over last year’s unfinished resolutions, once per title, unless already taken up', () => {
    const goals = [
      goalRecord({ id: 'a', title: 'Read 24 books', startValue: 10 }),
      goalRecord({ id: 'b', title: ' read 24 BOOKS ', startValue: 2 }),
      goalRecord({ id: 'c', title: 'Run 500 km', unit: 'km', target: 500, startValue: 500 }),
      goalRecord({ id: 'd', title: 'Save $2,000', unit: '$', target: 2000 }),
      goalRecord({ id: 'e', title: 'Save $2,000', unit: '$', target: 2000, startDate: '2027-01-01', endDate: '2027-12-31' }),
      goalRecord({ id: 'f', title: 'Older', startDate: '2025-01-01', endDate: '2025-12-31' }),
      goalRecord({ id: 'g', title: 'Gone', deleted: true }),
    ];
    const carried = carryOverGoals(goals, [], 2027, at('2026-12-10'));
    expect(carried.map((p) => [p.goal.id, p.done])).toEqual([['a', 10]]);
  });

  it('drafts a new resolution from an old one: same aim, nothing done, the new year and a fresh pace', () => {
    const old = goalRecord({ startValue: 9, every: 'fortnight', weekday: 3, showAllWeek: false, bucketId: 'bucket1', notes: 'Mostly novels', color: '#30a46c' });
    expect(goalDraftFrom(old, 2027, at('2026-12-10'))).toEqual({
      title: 'Read 24 books',
      unit: 'books',
      target: 24,
      startValue: 0,
      every: 'fortnight',
      startDate: '2027-01-01',
      endDate: '2027-12-31',
      weekday: 3,
      perWeek: 1,
      milestoneTitle: 'Read',
      icon: '📚',
      color: '#30a46c',
      notes: 'Mostly novels',
      showAllWeek: false,
      bucketId: 'bucket1',
    });
    const steps = [
      { id: 's1', title: 'Pick a course', done: true },
      { id: 's2', title: 'Book the exam' },
    ];
    const done = goalDraftFrom(goalRecord({ kind: 'done', steps, checkIn: true, target: 1, unit: '' }), 2027, at('2027-01-15'));
    expect(done).toMatchObject({ kind: 'done', steps: [{ title: 'Book the exam' }], checkIn: true, startDate: '2027-01-15', endDate: '2027-12-31' });
  });
});
