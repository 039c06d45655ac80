// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { createStore } from 'zustand/vanilla';
import { viewFeed } from './viewFeed';

interface Count {
  n: number;
}

/** A feed over a counter whose `later` turns come only when the test lets them. */
function fed() {
  const store = createStore<Count>()(() => ({ n: 0 }));
  const turns: (() => void)[] = [];
  const feed = viewFeed(store, () => new Promise<void>((resolve) => turns.push(resolve)));
  const heard: [number, number][] = [];
  feed.subscribe((state, prev) => heard.push([prev.n, state.n]));
  const nextTurn = async () => {
    turns.shift()?.();
    // The turn's own continuations (telling, then what waited on it) run before the test goes on.
    for (let i = 0; i < 5; i++) await Promise.resolve();
  };
  return { store, feed, heard, nextTurn, turns };
}

describe('viewFeed', () => {
  it('passes a change straight on, with the state before it', () => {
    const { store, heard } = fed();
    store.setState({ n: 1 });
    store.setState({ n: 2 });
    expect(heard).toEqual([
      [0, 1],
      [1, 2],
    ]);
  });

  it('tells the views of a held write once, a turn later, from the state before it', async () => {
    const { store, feed, heard, nextTurn } = fed();
    const result = feed.drawnAfter(() => {
      store.setState({ n: 1 });
      store.setState({ n: 2 });
      return 'written';
    });
    expect(result).toBe('written');
    expect(store.getState().n).toBe(2);
    expect(heard).toEqual([]);
    await nextTurn();
    expect(heard).toEqual([[0, 2]]);
  });

  it('tells a held write at once with a change made before its turn, and not again', async () => {
    const { store, feed, heard, nextTurn } = fed();
    feed.drawnAfter(() => store.setState({ n: 1 }));
    store.setState({ n: 5 });
    expect(heard).toEqual([[0, 5]]);
    await nextTurn();
    expect(heard).toEqual([[0, 5]]);
  });

  it('asks for no turn when the held write changed nothing, and tells a write that throws', async () => {
    const { store, feed, heard, nextTurn, turns } = fed();
    feed.drawnAfter(() => undefined);
    expect(turns).toHaveLength(0);
    expect(() =>
      feed.drawnAfter(() => {
        store.setState({ n: 3 });
        throw new Error('refused');
      }),
    ).toThrow('refused');
    await nextTurn();
    expect(heard).toEqual([[0, 3]]);
  });

  it('resolves drawn only after the views heard of the held write and a turn more', async () => {
    const { store, feed, heard, nextTurn } = fed();
    feed.drawnAfter(() => store.setState({ n: 1 }));
    let drawn = false;
    void feed.drawn().then(() => (drawn = true));
    await nextTurn();
    expect(heard).toEqual([[0, 1]]);
    expect(drawn).toBe(false);
    await nextTurn();
    expect(drawn).toBe(true);
  });

  it('gives other work a turn before drawn resolves where nothing is drawn', async () => {
    const store = createStore<Count>()(() => ({ n: 0 }));
    const feed = viewFeed(store);
    feed.drawnAfter(() => store.setState({ n: 1 }));
    let otherRan = false;
    setTimeout(() => (otherRan = true), 0);
    await feed.drawn();
    expect(otherRan).toBe(true);
  });

  it('subscribes to the store only once a view listens', () => {
    let subscribed = 0;
    const store = createStore<Count>()(() => ({ n: 0 }));
    const watched = { ...store, subscribe: (l: Parameters<typeof store.subscribe>[0]) => ((subscribed += 1), store.subscribe(l)) };
    const feed = viewFeed(watched);
    expect(subscribed).toBe(0);
    feed.subscribe(() => undefined);
    feed.subscribe(() => undefined);
    expect(subscribed).toBe(1);
  });
});
