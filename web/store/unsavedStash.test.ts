import { describe, expect, it } from 'vitest';
import { createVeskStore } from './createVeskStore';
import { dropStash, stashUnsaved, stashedUnsaved } from './unsavedStash';

describe('the unsaved state carried over a reload', () => {
  it('rides in the window name until dropped, and a foreign or broken name is no stash', () => {
    const store = createVeskStore();
    store.getState().addTask({ title: 'made while the database was gone' });
    const holder = { name: '' };
    stashUnsaved(holder, store.getState().toSnapshot(), 42);
    const stash = stashedUnsaved(holder)!;
    expect(stash.at).toBe(42);
    const again = createVeskStore();
    again.getState().loadSnapshot(stash.snapshot);
    expect([...again.getState().tasks.values()].map((t) => t.title)).toEqual(['made while the database was gone']);
    dropStash(holder);
    expect(holder.name).toBe('');
    for (const name of ['', 'someone-else', 'quorvane-unsaved:{broken', 'quorvane-unsaved:{"at":"x","snapshot":{}}']) {
      expect(stashedUnsaved({ name })).toBeNull();
    }
  });
});
