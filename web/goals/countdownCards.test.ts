// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Countdown } from '../model';
import { countdownCard } from './countdownCards';

const NOW = new Date(2026, 11, 14, 9).getTime();
const countdown = (date: string, yearly = false): Countdown => ({ id: 'c', title: 'c', date, icon: '📅', color: '#000', yearly, notes: '', sortOrder: 1, createdAt: 0, updatedAt: 0, deleted: false });

describe('what a countdown card says', () => {
  it.each<[string, string, boolean, string, string, RegExp]>([
    ['today', '2026-12-14', false, 'Today', '', /^Monday, Dec 14$/],
    ['tomorrow', '2026-12-15', false, 'Tomorrow', '', /Dec 15$/],
    ['one day ago', '2026-12-13', false, '1', 'day ago', /Dec 13$/],
    ['days ahead', '2026-12-26', false, '12', 'days', /Dec 26$/],
    ['a yearly one with its years', '1990-02-28', true, '76', 'days', /Feb 28, 2027 · 37 years$/],
    ['a yearly one in its first year', '2026-12-20', true, '6', 'days', /Dec 20 · yearly$/],
  ])('%s', (_, date, yearly, figure, unit, dateLine) => {
    const card = countdownCard(countdown(date, yearly), NOW);
    expect([card.figure, card.unit]).toEqual([figure, unit]);
    expect(card.dateLine).toMatch(dateLine);
  });
});
