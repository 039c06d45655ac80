// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { progressStep, taskStep, tickAddsProgress } from './targets';

describe('progressStep', () => {
  it.each<[number, number]>([
    [1, 1],
    [20, 1],
    [21, 5],
    [100, 5],
    [101, 10],
    [500, 10],
    [501, 50],
    [2000, 50],
    [2001, 100],
    [10_000, 100],
    [10_001, 500],
    [50_000, 500],
    [50_001, 1000],
    [1e9, 1000],
  ])('target %d steps by %d', (target, step) => {
    expect(progressStep(target)).toBe(step);
  });
});

describe('taskStep', () => {
  it.each<[string, Parameters<typeof taskStep>[0], number]>([
    ['no target', { target: null, progress: null, targetStep: null }, 0],
    ['a target of 0', { target: 0, progress: 0, targetStep: 5 }, 0],
    ['the automatic step', { target: 1000, progress: 0, targetStep: null }, 50],
    ['at most what is left', { target: 1000, progress: 970, targetStep: null }, 30],
    ['its own step', { target: 1000, progress: 0, targetStep: 7 }, 7],
    ['its own step, capped', { target: 10, progress: 8, targetStep: 5 }, 2],
    ['a step of 0 falls back to the automatic one', { target: 40, progress: 0, targetStep: 0 }, 5],
    ['nothing left', { target: 10, progress: 10, targetStep: null }, 0],
    ['progress past the target is not negative', { target: 10, progress: 12, targetStep: null }, 0],
    ['missing progress counts as none', { target: 10, progress: null, targetStep: null }, 1],
  ])('%s', (_name, task, step) => {
    expect(taskStep(task)).toBe(step);
  });
});

describe('tickAddsProgress', () => {
  it.each<[string, Parameters<typeof tickAddsProgress>[0], boolean]>([
    ['open with room', { status: 'open', target: 5, progress: 4, targetStep: null }, true],
    ['open at the target', { status: 'open', target: 5, progress: 5, targetStep: null }, false],
    ['done with room', { status: 'done', target: 5, progress: 1, targetStep: null }, false],
    ['no target', { status: 'open', target: null, progress: null, targetStep: null }, false],
  ])('%s', (_name, task, adds) => {
    expect(tickAddsProgress(task)).toBe(adds);
  });
});
