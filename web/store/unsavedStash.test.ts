import { describe, expect, it } from 'vitest';
import { createVeskStore } from './createVeskStore';
import { QUICK_RELOADS, RELOAD_PAUSE_MS, afterSaveFailed, dropStash, stashUnsaved, stashedUnsaved, type Stash } from './unsavedStash';

describe('the unsaved state carried over a reload', () => {
  it('rides in the window name until dropped, and a foreign or broken name is no stash', () => {
    const store = createVeskStore();
    store.getState().addTask({ title: 'made while the database was gone' });
    const holder = { name: '' };
    stashUnsaved(holder, { at: 42, reloads: 2, snapshot: store.getState().toSnapshot() });
    const stash = stashedUnsaved(holder)!;
    expect(stash).toMatchObject({ at: 42, reloads: 2 });
    const again = createVeskStore();
    again.getState().loadSnapshot(stash.snapshot);
    expect([...again.getState().tasks.values()].map((t) => t.title)).toEqual(['made while the database was gone']);
    dropStash(holder);
    expect(holder.name).toBe('');
    for (const name of ['', 'someone-else', 'quorvane-unsaved:{broken', 'quorvane-unsaved:{"at":"x","snapshot":{}}']) {
      expect(stashedUnsaved({ name })).toBeNull();
    }
    // A stash from before reloads were counted stands for one reload.
    expect(stashedUnsaved({ name: 'quorvane-unsaved:{"at":1,"snapshot":{}}' })).toMatchObject({ at: 1, reloads: 1 });
  });
});

describe('a page whose save failed', () => {
  const T = 1_000_000;
  const stash = (reloads: number, at = T): Stash => ({ at, reloads, snapshot: {} as Stash['snapshot'] });
  it.each<[string, Stash | null, boolean, number, { reloads: number | null; atRisk: boolean }]>([
    ['a first loss reloads', null, false, T, { reloads: 1, atRisk: false }],
    ['a loss after the reloaded page saved reloads again, counting afresh', stash(QUICK_RELOADS, T - 1000), true, T, { reloads: 1, atRisk: false }],
    ['a reloaded page that never saved reloads while reloads are quick', stash(QUICK_RELOADS - 1, T - 1000), false, T, { reloads: QUICK_RELOADS, atRisk: false }],
    ['then its work is at risk and it waits', stash(QUICK_RELOADS, T - 1000), false, T, { reloads: null, atRisk: true }],
    ['and reloads once a minute has passed', stash(QUICK_RELOADS, T - RELOAD_PAUSE_MS), false, T, { reloads: QUICK_RELOADS + 1, atRisk: true }],
  ])('%s', (_name, restored, saved, now, expected) => {
    expect(afterSaveFailed(restored, saved, now)).toEqual(expected);
  });
});
