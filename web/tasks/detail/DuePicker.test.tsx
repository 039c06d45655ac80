import { act } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { formatDateLong, formatMonthYear, type Due } from '../../model';
import { DuePicker } from './DuePicker';
import { host, root, useReactHost } from '../../../tests/kit/reactHost';

// Noon on Thursday 2027-01-14.
const NOW = Date.UTC(2027, 0, 14, 12);

useReactHost();

function render(due: Due | null, onChange: (due: Due | null) => void = () => {}): void {
  act(() => root.render(<DuePicker due={due} onChange={onChange} weekStartsOn={1} now={NOW} />));
}

const month = () => host.querySelector<HTMLElement>('[role="group"]')!;
const tabStops = () => [...month().querySelectorAll<HTMLButtonElement>('button')].filter((b) => b.tabIndex === 0);
const focusedName = () => document.activeElement?.getAttribute('aria-label');

function press(key: string): void {
  act(() => {
    (document.activeElement as HTMLElement).dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
  });
}

describe('the date picker month by keyboard', () => {
  it.each<[string, Due | null, string]>([
    ['the chosen day', { date: '2027-01-20', time: null }, '2027-01-20'],
    ['today, with no date', null, '2027-01-14'],
  ])('is one tab stop, on %s', (_, due, day) => {
    render(due);
    expect(tabStops().map((b) => b.getAttribute('aria-label'))).toEqual([formatDateLong(day, NOW)]);
  });

  it.each<[string, string[], string]>([
    ['→ a day', ['ArrowRight'], '2027-01-21'],
    ['← a day', ['ArrowLeft'], '2027-01-19'],
    ['↓ a week', ['ArrowDown'], '2027-01-27'],
    ['↑ a week', ['ArrowUp'], '2027-01-13'],
    ['Home the week start', ['Home'], '2027-01-18'],
    ['End the week end', ['End'], '2027-01-24'],
    ['PageDown a month', ['PageDown'], '2027-02-20'],
    ['PageUp a month', ['PageUp'], '2026-12-20'],
    ['↓ twice into the next month', ['ArrowDown', 'ArrowDown'], '2027-02-03'],
  ])('%s', (_, keys, day) => {
    render({ date: '2027-01-20', time: null });
    act(() => tabStops()[0]!.focus());
    for (const key of keys) press(key);
    expect(focusedName()).toBe(formatDateLong(day, NOW));
    expect(tabStops()).toEqual([document.activeElement]);
    expect(month().getAttribute('aria-label')).toBe(formatMonthYear(`${day.slice(0, 7)}-01`));
  });

  it('chooses the day moved to, and marks the chosen day pressed and today current', () => {
    const onChange = vi.fn();
    render({ date: '2027-01-20', time: '09:00' }, onChange);
    act(() => tabStops()[0]!.focus());
    press('ArrowRight');
    act(() => (document.activeElement as HTMLButtonElement).click());
    expect(onChange).toHaveBeenCalledWith({ date: '2027-01-21', time: '09:00' });
    render({ date: '2027-01-21', time: '09:00' }, onChange);
    expect(month().querySelector('[aria-pressed="true"]')?.getAttribute('aria-label')).toBe(formatDateLong('2027-01-21', NOW));
    expect(month().querySelector('[aria-current="date"]')?.getAttribute('aria-label')).toBe(formatDateLong('2027-01-14', NOW));
  });
});
