// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Task } from '../model';
import { rowDueText } from './DueButton';

const NOW = new Date(2026, 2, 4, 8, 0).getTime(); // a Wednesday morning, local time

function task(patch: Partial<Task>): Task {
  return { status: 'open', due: null, durationMinutes: null, ...patch } as Task;
}

beforeEach(() => vi.useFakeTimers({ now: NOW }));
afterEach(() => vi.useRealTimers());

describe("a row's date text", () => {
  it.each<[string, Partial<Task>, string | null, string]>([
    ['no date', {}, null, ''],
    ["the group's own day, all day", { due: { date: '2026-03-04', time: null } }, '2026-03-04', ''],
    ['tomorrow, all day', { due: { date: '2026-03-05', time: null } }, null, 'Tomorrow'],
    ['tomorrow at a time', { due: { date: '2026-03-05', time: '09:00' } }, null, 'Tomorrow 9:00 AM'],
    ['tomorrow with an estimate: the span', { due: { date: '2026-03-05', time: '09:00' }, durationMinutes: 90 }, null, 'Tomorrow 9:00–10:30 am'],
    ["the group's own day with an estimate: the span alone", { due: { date: '2026-03-05', time: '09:00' }, durationMinutes: 90 }, '2026-03-05', '9:00–10:30 am'],
    ['an estimate without a time: the day', { due: { date: '2026-03-05', time: null }, durationMinutes: 30 }, null, 'Tomorrow'],
    ['a done task from yesterday', { status: 'done', due: { date: '2026-03-03', time: '09:00' }, durationMinutes: 60 }, null, 'Yesterday 9:00–10:00 am'],
  ])('%s', (_name, patch, dayShown, text) => {
    expect(rowDueText(task(patch), NOW, dayShown)).toBe(text);
  });
});
