import { describe, expect, it } from 'vitest';
import type { Task } from '../model';
import { choiceAt, choiceSize, drawnPlaces, placeOf, taskChoiceList } from './taskChoice';

const task = (id: string, title: string, status: Task['status'] = 'open'): Task => ({ id, title, status }) as Task;
const OPEN = [task('a', 'Apple'), task('b', 'Bake bread'), task('c', 'buy apples')];
const DONE = task('d', 'Apple pie', 'done');

const titles = (list: ReturnType<typeof taskChoiceList>) => Array.from({ length: choiceSize(list) }, (_, i) => choiceAt(list, i).title);

describe('taskChoiceList', () => {
  it.each([
    { what: 'no text: no task first, then every open task', chosen: undefined, query: '', titles: ['No task', 'Apple', 'Bake bread', 'buy apples'] },
    { what: 'no text, an open task chosen: listed once, in its place', chosen: OPEN[1], query: '', titles: ['No task', 'Apple', 'Bake bread', 'buy apples'] },
    { what: 'no text, a done task chosen: after no task', chosen: DONE, query: '', titles: ['No task', 'Apple pie', 'Apple', 'Bake bread', 'buy apples'] },
    { what: 'a text in another case finds titles holding it', chosen: undefined, query: ' APPLE', titles: ['Apple', 'buy apples'] },
    { what: 'a text finds the done chosen task too, first', chosen: DONE, query: 'pie', titles: ['Apple pie'] },
    { what: 'a text that is in no title', chosen: DONE, query: 'zebra', titles: [] },
  ])('$what', ({ chosen, query, titles: expected }) => {
    expect(titles(taskChoiceList('No task', OPEN, chosen, query))).toEqual(expected);
  });

  it('finds the chosen task, or the first entry when it is not listed', () => {
    const list = taskChoiceList('No task', OPEN, DONE, '');
    expect([placeOf(list, null), placeOf(list, 'd'), placeOf(list, 'c'), placeOf(list, 'gone')]).toEqual([0, 1, 4, 0]);
  });
});

describe('drawnPlaces', () => {
  it.each([
    { scrollTop: 0, size: 100, from: 0, to: 13 },
    { scrollTop: 320, size: 100, from: 6, to: 23 },
    { scrollTop: 330, size: 100, from: 6, to: 23 },
    { scrollTop: 3_000, size: 100, from: 89, to: 100 },
    { scrollTop: 0, size: 3, from: 0, to: 3 },
    { scrollTop: -40, size: 100, from: 0, to: 13 },
  ])('scrolled to $scrollTop of $size rows: $from to $to', ({ scrollTop, size, from, to }) => {
    expect(drawnPlaces(scrollTop, 32, 8, size)).toEqual({ from, to });
  });
});
