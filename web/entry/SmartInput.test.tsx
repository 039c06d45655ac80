import { act } from 'react';
import { beforeAll, describe, expect, it, vi } from 'vitest';
import { store, whenHydrated } from '../store';
import { SmartInput } from './SmartInput';
import { backspaceKeys, pressKey, typeKeys } from '../../tests/kit/keys';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

beforeAll(async () => {
  await whenHydrated();
});

const HOST = { focusNonce: 0, showToast: () => {}, openTask: () => {} };

async function renderField(): Promise<HTMLInputElement> {
  await act(async () => root.render(<SmartInput view={{ kind: 'smart', id: 'inbox' }} label="Add a task" host={HOST} />));
  return host.querySelector<HTMLInputElement>('input[aria-label="Add a task"]')!;
}

const liveNames = <T extends { deleted: boolean }>(map: ReadonlyMap<string, T>, name: (r: T) => string) => [...map.values()].filter((r) => !r.deleted).map(name);
const suggestions = () => [...host.querySelectorAll('[role="option"]')].map((o) => o.textContent);

describe('the smart input', () => {
  it.each([
    ['a list token', '~Groceries '],
    ['a tag token', '#errands '],
    ['a list and a tag', '~"Summer trip" #beach '],
  ])('Enter on %s without a title adds nothing and makes no list', async (_, text) => {
    const tasksBefore = store.getState().tasks;
    const listsBefore = liveNames(store.getState().lists, (l) => l.name);
    const field = await renderField();
    await typeKeys(field, text);
    await pressKey(field, 'Enter');
    expect(store.getState().tasks).toBe(tasksBefore);
    expect(liveNames(store.getState().lists, (l) => l.name)).toEqual(listsBefore);
    expect(field.value).toBe(text);
  });

  it('a title with a new list token adds the task into the new list', async () => {
    const field = await renderField();
    await typeKeys(field, 'Buy apples ~Pantry ');
    await pressKey(field, 'Enter');
    const list = [...store.getState().lists.values()].find((l) => l.name === 'Pantry' && !l.deleted)!;
    expect([...store.getState().tasks.values()].find((t) => t.title === 'Buy apples')?.listId).toBe(list.id);
  });

  it('a key typed before the next frame after a picked suggestion stays where it was typed', async () => {
    store.getState().addList('Summer trip');
    const field = await renderField();
    await typeKeys(field, 'Plan ~Sum');
    expect(suggestions()).toEqual(['Summer trip']);
    // Frames held back, as on a busy page: whatever waits for one runs only after the next key.
    const frames: FrameRequestCallback[] = [];
    vi.stubGlobal('requestAnimationFrame', (run: FrameRequestCallback) => frames.push(run));
    try {
      await pressKey(field, 'Enter');
      await typeKeys(field, '~');
      await act(async () => frames.splice(0).forEach((run) => run(performance.now())));
    } finally {
      vi.unstubAllGlobals();
    }
    await typeKeys(field, 'Zz');
    expect(field.value).toBe('Plan ~"Summer trip" ~Zz');
  });

  it('a dismissal of suggestions holds for its token and ends when a new token starts', async () => {
    const field = await renderField();
    await typeKeys(field, 'Pack #be');
    expect(suggestions().length).toBeGreaterThan(0);
    await pressKey(field, 'Escape');
    expect(suggestions()).toEqual([]);
    await typeKeys(field, 'a');
    expect(suggestions()).toEqual([]);
    await typeKeys(field, ' #su');
    expect(suggestions().length).toBeGreaterThan(0);
  });

  it('a new token where a dismissed one was offers suggestions again', async () => {
    const field = await renderField();
    await typeKeys(field, '#wo');
    await pressKey(field, 'Escape');
    await backspaceKeys(field, 3);
    await typeKeys(field, '#ho');
    expect(suggestions().length).toBeGreaterThan(0);
  });
});
