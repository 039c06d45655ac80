// @vitest-environment node
// Searches look up the words of the query instead of trying every task: the answer must be the
// one a try of every task gives, on the real store, after each kind of change.
import { afterEach, describe, expect, it } from 'vitest';
import { searchMatcher, sortOpenTasks, type Task } from '../model';
import type { AddTaskInput } from '../store';
import { agentAccess, agentVisibleData } from './access';
import { resetAgentEnv } from './env';
import { agent, tool, world } from './testFixture';
import { CANDIDATES_MAX, searchCandidates } from './wordIndex';

afterEach(() => resetAgentEnv());

const QUERIES = ['agent', 'gent 3', 'agent 3', '3, round', 'round 1', ', r', 'ÜBER', 'straße', 'über den', '#wor', '#work', 'work', 'oat mil', 'mum', '-', 'e', 'x y z'];

describe('searches through the word index', () => {
  it('answer as a try of every task does, after adds, edits, moves, ticks and deletes', async () => {
    const w = world([agent('all'), agent('some', { lists: ['inbox', 'home0001'] })]);
    const s = () => w.store.getState();
    const add = (title: string, listId: string | null, extra: Partial<AddTaskInput> = {}) => s().addTask({ title, listId, ...extra })!.id;
    for (let i = 0; i < 12; i++) add(`From agent ${i}, round ${i % 3}`, i % 2 ? 'home0001' : 'work0001');
    const milk = add('Buy oat milk', null, { tags: ['shopping'], notes: 'Über den Markt' });
    const tagged = add('Plan the week', 'home0001', { tags: ['homework'] });
    const street = add('Walk down the Straße', 'locked01');

    const steps: readonly [string, () => void][] = [
      ['nothing yet', () => {}],
      ['an add', () => add('Reagent order, round 12', 'home0001')],
      ['a title edited', () => s().updateTask(milk, { title: 'Call mum about oat milk' })],
      ['tags changed', () => s().updateTask(tagged, { tags: ['garden'] })],
      ['a move out of the passcode list', () => s().moveTaskToList(street, 'home0001')],
      ['a task ticked off', () => s().completeTask(milk)],
      ['a delete', () => s().deleteTasks([street])],
    ];
    for (const [step, act] of steps) {
      act();
      for (const who of ['all', 'some']) {
        const view = agentVisibleData(s(), agentAccess(who), w.locked.lists);
        for (const query of QUERIES) {
          for (const include_done of [false, true]) {
            const found = searchMatcher(query);
            const expected = sortOpenTasks((include_done ? view.tasks : [...view.open]).filter(found)).map((t: Task) => t.title);
            const answer = (await tool(who, 'search_tasks', { query, include_done, limit: 500 })).value as { count: number; tasks: { title: string }[] };
            expect(
              answer.tasks.map((t) => t.title),
              `${who}, "${query}"${include_done ? ' with done' : ''} after ${step}`,
            ).toEqual(expected);
            expect(answer.count).toBe(expected.length);
          }
          // Whatever the view, the index never leaves out a live task that holds the query.
          const candidates = searchCandidates(s().tasks, query);
          if (candidates) for (const task of s().tasks.values()) if (!task.deleted && searchMatcher(query)(task)) expect(candidates.has(task), `"${query}" finds ${task.title}`).toBe(true);
        }
      }
    }
  });

  it('still answers for words too common to keep, and finds what an edit makes rare', async () => {
    const w = world();
    const s = () => w.store.getState();
    s().addTasks(Array.from({ length: CANDIDATES_MAX + 1 }, (_, i) => ({ title: `Common chore ${i}`, listId: 'home0001' })));
    const rare = s().addTask({ title: 'Rare errand', listId: 'home0001' })!;
    const count = async (query: string) => ((await tool('all', 'search_tasks', { query, limit: 1 })).value as { count: number }).count;
    expect(await count('common')).toBe(CANDIDATES_MAX + 1);
    expect(await count('common chore 1')).toBe(1 + 10 + 100 + 1000);
    expect(await count('rare')).toBe(1);
    const chore = [...s().tasks.values()].find((t) => t.title === 'Common chore 7')!;
    s().updateTask(chore.id, { title: 'Rare chore' });
    s().deleteTasks([rare.id]);
    expect(await count('rare')).toBe(1);
    expect(await count('common')).toBe(CANDIDATES_MAX);
  });

  it('answers a search through every task with the first matches of a sort of them all', async () => {
    const w = world([agent('all'), agent('some', { lists: ['inbox', 'home0001'] })]);
    const s = () => w.store.getState();
    // Too many to keep the word, in three lists with the same few dues: many tie on all the order compares.
    const added = s().addTasks(
      Array.from({ length: CANDIDATES_MAX + 300 }, (_, i) => ({
        title: `Common chore ${i}`,
        listId: [null, 'home0001', 'work0001'][i % 3]!,
        due: i % 5 === 0 ? null : { date: `2026-03-${String(10 + (i % 4)).padStart(2, '0')}`, time: i % 8 === 1 ? '09:00' : null },
        priority: i % 2,
      })),
    );
    for (const task of added.filter((_, i) => i % 11 === 0)) s().completeTask(task.id);
    for (const who of ['all', 'some']) {
      const view = agentVisibleData(s(), agentAccess(who), w.locked.lists);
      for (const query of ['common', 'mmon cho']) {
        expect(searchCandidates(s().tasks, query)).toBeNull();
        for (const include_done of [false, true]) {
          const all = sortOpenTasks((include_done ? view.tasks : [...view.open]).filter(searchMatcher(query)));
          for (const limit of [1, 20, 500]) {
            const answer = (await tool(who, 'search_tasks', { query, include_done, limit })).value as { count: number; tasks: { id: string }[] };
            expect(answer.count).toBe(all.length);
            expect(
              answer.tasks.map((t) => t.id),
              `${who}, "${query}"${include_done ? ' with done' : ''}, ${limit}`,
            ).toEqual(all.slice(0, limit).map((t) => t.id));
          }
        }
      }
    }
  });
});
