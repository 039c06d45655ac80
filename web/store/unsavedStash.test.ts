// @vitest-environment node
import { afterEach, describe, expect, it, vi } from 'vitest';
import { RELOAD_AGAIN_MS, STASHED_START_BOUND_MS, boundStashedStart, newerUnsaved, noteStorage, storageHealth, type PageSaving } from './app';
import { createVeskStore } from './createVeskStore';
import { QUICK_RELOADS, RELOAD_PAUSE_MAX_MS, RELOAD_PAUSE_MIN_MS, afterSaveFailed, dropStash, markText, stashUnsaved, stashedUnsaved, takeAddressMark, type Stash } from './unsavedStash';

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

describe('the mark a page loaded again in a new process finds in its address', () => {
  function pageAt(search: string) {
    const page = { location: { search, pathname: '/index.html', hash: '#today' }, history: { state: { kept: 1 }, replaceState: vi.fn() } };
    return { page, mark: () => takeAddressMark(page as unknown as Window) };
  }

  it('gives the time and count of reloads, and leaves the address without it', () => {
    const { page, mark } = pageAt(`?lang=de&unsaved=${markText({ at: 1765950000000, reloads: 3 })}`);
    expect(mark()).toEqual({ at: 1765950000000, reloads: 3 });
    expect(page.history.replaceState).toHaveBeenCalledWith({ kept: 1 }, '', '/index.html?lang=de#today');
  });

  it.each(['', '?unsaved=', '?unsaved=12', '?unsaved=1-2-3', '?unsaved=-1-2', '?unsaved=1.5-2', '?other=1-2'])('reads no mark in "%s"', (search) => {
    const { page, mark } = pageAt(search);
    expect(mark()).toBeNull();
    expect(page.history.replaceState).not.toHaveBeenCalled();
  });
});

describe('a page whose save failed', () => {
  const T = 1_000_000;
  const stash = (reloads: number, at = T): Stash => ({ at, reloads, snapshot: {} as Stash['snapshot'] });
  it.each<[string, Stash | null, boolean, { reloads: number; at: number; atRisk: boolean }]>([
    ['a first loss reloads', null, false, { reloads: 1, at: T, atRisk: false }],
    ['a loss after the reloaded page saved reloads again, counting afresh', stash(QUICK_RELOADS + 5, T - 1000), true, { reloads: 1, at: T, atRisk: false }],
    ['a reloaded page that never saved reloads at once while reloads are quick', stash(QUICK_RELOADS - 1, T - 1000), false, { reloads: QUICK_RELOADS, at: T, atRisk: false }],
    ['then its work is at risk and it waits a while', stash(QUICK_RELOADS, T - 1000), false, { reloads: QUICK_RELOADS + 1, at: T - 1000 + RELOAD_PAUSE_MIN_MS, atRisk: true }],
    ['each wait doubles', stash(QUICK_RELOADS + 1, T - 1000), false, { reloads: QUICK_RELOADS + 2, at: T - 1000 + 2 * RELOAD_PAUSE_MIN_MS, atRisk: true }],
    ['a wait already over reloads now', stash(QUICK_RELOADS + 1, T - 60_000), false, { reloads: QUICK_RELOADS + 2, at: T, atRisk: true }],
    ['and however many reloads failed, the page never stops: it waits at most the bound', stash(500, T), false, { reloads: 501, at: T + RELOAD_PAUSE_MAX_MS, atRisk: true }],
  ])('%s', (_name, restored, saved, expected) => {
    expect(afterSaveFailed(restored, saved, T)).toEqual(expected);
  });
});

describe('the page after its saves fail', () => {
  afterEach(() => vi.useRealTimers());

  function page(restored: Stash | null) {
    const win = Object.assign(new EventTarget(), { name: '', location: { reload: vi.fn() } });
    const data = createVeskStore();
    data.getState().addTask({ title: 'typed while saving failed' });
    const saving: PageSaving = { restored, saved: false, reload: null };
    const tell = (event: 'saved' | 'saveFailing') => noteStorage(event, data, win as unknown as Window, saving);
    return { win, tell, data };
  }

  it('reloads at once with its state while reloads are quick, and later on its own when they are not', () => {
    vi.useFakeTimers({ now: 5_000_000 });
    const quick = page(null);
    quick.tell('saveFailing');
    expect(quick.win.location.reload).toHaveBeenCalledTimes(1);
    expect(stashedUnsaved(quick.win)).toMatchObject({ reloads: 1 });
    // The page answers on until the reload takes it away: what it takes in goes along, stamped
    // with when it was taken, so a file of unsaved work written meanwhile is not taken for newer.
    vi.advanceTimersByTime(700);
    const writtenMeanwhile = { at: Date.now() - 200, snapshot: quick.data.getState().toSnapshot() };
    quick.data.getState().addTask({ title: 'taken in while the reload came' });
    quick.win.dispatchEvent(new Event('pagehide'));
    expect(stashedUnsaved(quick.win)!.at).toBe(Date.now());
    expect(JSON.stringify(newerUnsaved(stashedUnsaved(quick.win), writtenMeanwhile))).toContain('taken in while the reload came');
    expect(storageHealth.getState()).toMatchObject({ saveFailing: true, workAtRisk: false });

    const slow = page({ at: Date.now(), reloads: QUICK_RELOADS + 2, snapshot: {} as Stash['snapshot'] });
    slow.tell('saveFailing');
    slow.tell('saveFailing');
    expect(slow.win.location.reload).not.toHaveBeenCalled();
    expect(storageHealth.getState().workAtRisk).toBe(true);
    // No further failure is told (the retries wait too): the reload comes all the same, once.
    vi.advanceTimersByTime(4 * RELOAD_PAUSE_MIN_MS);
    expect(slow.win.location.reload).toHaveBeenCalledTimes(1);
    expect(stashedUnsaved(slow.win)).toMatchObject({ reloads: QUICK_RELOADS + 3 });
    expect(JSON.stringify(stashedUnsaved(slow.win)!.snapshot)).toContain('typed while saving failed');
  });

  it('leaves the stash as it is when the page goes with nothing taken in since', () => {
    vi.useFakeTimers({ now: 5_000_000 });
    const idle = page(null);
    idle.tell('saveFailing');
    const stashed = idle.win.name;
    vi.advanceTimersByTime(700);
    idle.win.dispatchEvent(new Event('pagehide'));
    expect(idle.win.name).toBe(stashed);
    expect(stashedUnsaved(idle.win)!.at).toBe(5_000_000);
  });

  it('asks again at the next failure once a reload asked for has not happened within its bound', () => {
    vi.useFakeTimers({ now: 5_000_000 });
    const stayed = page(null);
    stayed.tell('saveFailing');
    // Failures told while the reload may still come do not ask again.
    vi.advanceTimersByTime(RELOAD_AGAIN_MS - 1);
    stayed.tell('saveFailing');
    expect(stayed.win.location.reload).toHaveBeenCalledTimes(1);
    // The page is still here: its load failed. What it took in since goes with the next ask.
    vi.advanceTimersByTime(1);
    stayed.data.getState().addTask({ title: 'taken in after the reload failed' });
    stayed.tell('saveFailing');
    expect(stayed.win.location.reload).toHaveBeenCalledTimes(2);
    expect(JSON.stringify(stashedUnsaved(stayed.win)!.snapshot)).toContain('taken in after the reload failed');
    // When it goes at last, one stash is taken of what came in after the last ask.
    const stash = vi.spyOn(stayed.win, 'name', 'set');
    stayed.data.getState().addTask({ title: 'taken in as it went' });
    stayed.win.dispatchEvent(new Event('pagehide'));
    expect(stash).toHaveBeenCalledTimes(1);
    expect(stashedUnsaved({ name: stash.mock.calls[0]![0] })!.snapshot.tasks.map((t) => t.title)).toContain('taken in as it went');
  });

  it('drops a waiting reload and the stash once a save works', () => {
    vi.useFakeTimers({ now: 5_000_000 });
    const p = page({ at: Date.now(), reloads: QUICK_RELOADS, snapshot: {} as Stash['snapshot'] });
    p.tell('saveFailing');
    p.tell('saved');
    vi.advanceTimersByTime(RELOAD_PAUSE_MAX_MS);
    expect(p.win.location.reload).not.toHaveBeenCalled();
    expect(storageHealth.getState()).toMatchObject({ saveFailing: false, workAtRisk: false });
  });
});

describe('a page loaded again with unsaved state', () => {
  afterEach(() => vi.useRealTimers());

  it('is loaded again with the same state when its start never loads it, and left alone once it has', () => {
    vi.useFakeTimers({ now: 7_000_000 });
    const data = createVeskStore();
    data.getState().addTask({ title: 'carried' });
    const stuck = Object.assign(new EventTarget(), { name: '', location: { reload: vi.fn() } });
    stashUnsaved(stuck, { at: Date.now(), reloads: 2, snapshot: data.getState().toSnapshot() });
    boundStashedStart(stuck as unknown as Window, () => false);
    vi.advanceTimersByTime(STASHED_START_BOUND_MS - 1);
    expect(stuck.location.reload).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(stuck.location.reload).toHaveBeenCalledTimes(1);
    expect(stashedUnsaved(stuck)).toMatchObject({ reloads: 3, at: Date.now() });
    expect(JSON.stringify(stashedUnsaved(stuck)!.snapshot)).toContain('carried');

    const loaded = Object.assign(new EventTarget(), { name: stuck.name, location: { reload: vi.fn() } });
    boundStashedStart(loaded as unknown as Window, () => true);
    vi.advanceTimersByTime(RELOAD_PAUSE_MAX_MS);
    expect(loaded.location.reload).not.toHaveBeenCalled();
  });

  // Its state is in the file, which a page whose store never loaded has not touched.
  it('is loaded again in a new process when it came in one and its start never loads', () => {
    vi.useFakeTimers({ now: 7_000_000 });
    for (const loads of [false, true]) {
      const page = { name: '', location: { search: `?unsaved=${markText({ at: 6_000_000, reloads: 1 })}`, reload: vi.fn() } };
      const fresh = vi.fn(async () => null);
      boundStashedStart(page as unknown as Window, () => loads, fresh);
      vi.advanceTimersByTime(STASHED_START_BOUND_MS);
      expect(fresh.mock.calls).toEqual(loads ? [] : [[`${Date.now()}-2`]]);
      expect(page.location.reload).not.toHaveBeenCalled();
    }
  });
});
