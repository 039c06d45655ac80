import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createUiStore, TOAST_MS, type UiStore } from './uiStore';
import type { View } from './views';

function makeStore(locked: readonly string[] = []): UiStore {
  return createUiStore({
    now: () => 1_000,
    applyTheme: () => undefined,
    watchSystemScheme: () => () => undefined,
    isListLocked: (id) => locked.includes(id),
  });
}

beforeEach(() => localStorage.clear());

describe('start values from local storage', () => {
  it.each<[string, Record<string, string>, { page: string; view: View }]>([
    ['nothing stored', {}, { page: 'list', view: { kind: 'smart', id: 'today' } }],
    ['a known page', { 'quorvane.page': 'habits' }, { page: 'habits', view: { kind: 'smart', id: 'today' } }],
    ['the page "list"', { 'quorvane.page': 'list' }, { page: 'list', view: { kind: 'smart', id: 'today' } }],
    ['an unknown page', { 'quorvane.page': 'settings' }, { page: 'list', view: { kind: 'smart', id: 'today' } }],
    ['a list view', { 'quorvane.view': '{"kind":"list","id":"L1"}' }, { page: 'list', view: { kind: 'list', id: 'L1' } }],
    ['a tag view', { 'quorvane.view': '{"kind":"tag","name":"home"}' }, { page: 'list', view: { kind: 'tag', name: 'home' } }],
    ['a search view', { 'quorvane.view': '{"kind":"search","query":"x"}' }, { page: 'list', view: { kind: 'smart', id: 'today' } }],
    ['broken JSON', { 'quorvane.view': '{"kind":' }, { page: 'list', view: { kind: 'smart', id: 'today' } }],
    ['an unknown smart id', { 'quorvane.view': '{"kind":"smart","id":"later"}' }, { page: 'list', view: { kind: 'smart', id: 'today' } }],
  ])('%s', (_name, stored, expected) => {
    for (const [k, v] of Object.entries(stored)) localStorage.setItem(k, v);
    const s = makeStore().getState();
    expect({ page: s.page, view: s.view }).toEqual(expected);
  });

  it('reads the device preferences with their defaults', () => {
    const fresh = makeStore().getState();
    expect(fresh).toMatchObject({ theme: 'system', accent: 'cobalt', trueBlack: false, seasonal: true, detailFloats: false });
    localStorage.setItem('quorvane.theme', 'dark');
    localStorage.setItem('quorvane.seasonal', '0');
    localStorage.setItem('quorvane.calendarHidden', '["a",3,"b"]');
    localStorage.setItem('quorvane.detailFloats', '1');
    expect(makeStore().getState()).toMatchObject({ theme: 'dark', seasonal: false, calendarHidden: ['a', 'b'], detailFloats: true });
  });

  it('survives storage that throws', () => {
    const spy = vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new Error('denied');
    });
    try {
      expect(makeStore().getState()).toMatchObject({ page: 'list', theme: 'system' });
    } finally {
      spy.mockRestore();
    }
  });
});

describe('navigation', () => {
  it('setView stores the view, clears the selection, closes the drawer and marks a list seen', () => {
    const store = makeStore();
    store.setState({ selectedTaskId: 't1', selectedIds: ['a'], selectAnchor: 'a', rangeBase: ['a'], sidebarOpen: true, page: 'habits' });
    store.getState().setView({ kind: 'list', id: 'L1' });
    expect(store.getState()).toMatchObject({
      page: 'list',
      view: { kind: 'list', id: 'L1' },
      selectedTaskId: null,
      selectedIds: [],
      selectAnchor: null,
      rangeBase: [],
      sidebarOpen: false,
      listSeen: { L1: 1_000 },
    });
    expect(localStorage.getItem('quorvane.page')).toBe('list');
    expect(JSON.parse(localStorage.getItem('quorvane.view')!)).toEqual({ kind: 'list', id: 'L1' });
    expect(JSON.parse(localStorage.getItem('quorvane.listSeen')!)).toEqual({ L1: 1_000 });
  });

  it('a search view is shown but stored as Today', () => {
    const store = makeStore();
    store.getState().setView({ kind: 'search', query: 'milk' });
    expect(store.getState().view).toEqual({ kind: 'search', query: 'milk' });
    expect(JSON.parse(localStorage.getItem('quorvane.view')!)).toEqual({ kind: 'smart', id: 'today' });
  });

  it('setPage, openJournal and openGoals switch the page and reset the selection', () => {
    const store = makeStore();
    store.setState({ selectedTaskId: 't1', selectedIds: ['a'] });
    store.getState().setPage('matrix');
    expect(store.getState()).toMatchObject({ page: 'matrix', selectedTaskId: null, selectedIds: [] });
    expect(localStorage.getItem('quorvane.page')).toBe('matrix');
    store.getState().openJournal('2025-03-01');
    expect(store.getState()).toMatchObject({ page: 'journal', journalAt: { date: '2025-03-01', nonce: 1_000 } });
    store.getState().openJournal();
    expect(store.getState().journalAt).toBeNull();
    store.getState().openGoals({ year: 2026 });
    expect(store.getState()).toMatchObject({ page: 'goals', goalsIntent: { year: 2026, nonce: 1_000 } });
  });

  it('folders, detail floating and calendar sources are stored', () => {
    const store = makeStore();
    store.getState().toggleFolder('@tags');
    store.getState().toggleFolder('f1');
    store.getState().toggleFolder('f1');
    expect(store.getState().collapsedFolders).toEqual({ '@tags': true, f1: false });
    store.getState().setDetailFloats(true);
    expect(localStorage.getItem('quorvane.detailFloats')).toBe('1');
    store.getState().setDetailFloats(false);
    expect(localStorage.getItem('quorvane.detailFloats')).toBeNull();
    store.getState().toggleCalendarSource('c1', true);
    store.getState().toggleCalendarSource('c2', true);
    store.getState().toggleCalendarSource('c1', false);
    expect(JSON.parse(localStorage.getItem('quorvane.calendarHidden')!)).toEqual(['c2']);
    expect(makeStore().getState().collapsedFolders).toEqual({ '@tags': true });
  });

  it('a locked list is not shared; a toast says so', () => {
    const store = makeStore(['locked']);
    store.getState().openShare('locked');
    expect(store.getState().shareListId).toBeNull();
    expect(store.getState().toast).not.toBeNull();
    store.getState().openShare('open');
    expect(store.getState().shareListId).toBe('open');
  });

  it('settings open keeps the page unless one is given', () => {
    const store = makeStore();
    store.getState().setSettingsOpen(true, 'theme');
    store.getState().setSettingsOpen(false);
    store.getState().setSettingsOpen(true);
    expect(store.getState()).toMatchObject({ settingsOpen: true, settingsTab: 'theme' });
  });
});

describe('selection rules', () => {
  type Start = Partial<{ selectedTaskId: string | null; selectedIds: string[]; selectAnchor: string | null; rangeBase: string[]; selectable: string[] }>;
  type Step = (s: UiStore) => void;
  const ORDER = ['a', 'b', 'c', 'd', 'e'];

  it.each<[string, Start, Step[], { selectedIds: string[]; selectAnchor: string | null; selectedTaskId: string | null }]>([
    ['ticking a second task while one is open selects both', { selectedTaskId: 'a' }, [(s) => s.getState().toggleSelected('b')], { selectedIds: ['a', 'b'], selectAnchor: 'b', selectedTaskId: null }],
    ['ticking the open task selects only it', { selectedTaskId: 'a' }, [(s) => s.getState().toggleSelected('a')], { selectedIds: ['a'], selectAnchor: 'a', selectedTaskId: null }],
    ['ticking a ticked task removes it', { selectedIds: ['a', 'b'] }, [(s) => s.getState().toggleSelected('a')], { selectedIds: ['b'], selectAnchor: 'a', selectedTaskId: null }],
    [
      'a range from the open task',
      { selectedTaskId: 'b' },
      [(s) => s.getState().selectTask('b'), (s) => s.getState().selectRange('d', ORDER)],
      { selectedIds: ['b', 'c', 'd'], selectAnchor: 'b', selectedTaskId: null },
    ],
    ['a range upwards', {}, [(s) => s.getState().selectTask('d'), (s) => s.getState().selectRange('b', ORDER)], { selectedIds: ['b', 'c', 'd'], selectAnchor: 'd', selectedTaskId: null }],
    [
      'a range added to ticked tasks',
      {},
      [(s) => s.getState().toggleSelected('a'), (s) => s.getState().toggleSelected('e'), (s) => s.getState().selectRange('c', ORDER)],
      { selectedIds: ['a', 'e', 'c', 'd'], selectAnchor: 'e', selectedTaskId: null },
    ],
    [
      'a second range replaces the first one, not the ticks before it',
      {},
      [(s) => s.getState().toggleSelected('a'), (s) => s.getState().selectRange('c', ORDER), (s) => s.getState().selectRange('b', ORDER)],
      { selectedIds: ['a', 'b'], selectAnchor: 'a', selectedTaskId: null },
    ],
    [
      'a range after select-all adds to everything',
      { selectable: ['a', 'b'] },
      [(s) => s.getState().selectAll(), (s) => s.getState().selectRange('d', ORDER)],
      { selectedIds: ['a', 'b', 'c', 'd'], selectAnchor: 'b', selectedTaskId: null },
    ],
    [
      'after select-all an anchor off the order falls back to the task itself',
      { selectable: ['x', 'y'] },
      [(s) => s.getState().selectAll(), (s) => s.getState().selectRange('d', ORDER)],
      { selectedIds: ['x', 'y', 'd'], selectAnchor: 'd', selectedTaskId: null },
    ],
    [
      'an anchor missing from the order falls back to the given task',
      { selectAnchor: 'zz' },
      [(s) => s.getState().selectRange('c', ORDER)],
      { selectedIds: ['c'], selectAnchor: 'c', selectedTaskId: null },
    ],
    ['a task missing from the order is selected alone', { selectAnchor: 'a' }, [(s) => s.getState().selectRange('q', ORDER)], { selectedIds: ['q'], selectAnchor: 'a', selectedTaskId: null }],
    ['select-all with nothing selectable does nothing', { selectedTaskId: 'a' }, [(s) => s.getState().selectAll()], { selectedIds: [], selectAnchor: null, selectedTaskId: 'a' }],
    [
      'clearing keeps the open task',
      { selectedTaskId: 'a', selectedIds: ['b'], selectAnchor: 'b' },
      [(s) => s.getState().clearSelected()],
      { selectedIds: [], selectAnchor: null, selectedTaskId: 'a' },
    ],
  ])('%s', (_name, start, steps, expected) => {
    const store = makeStore();
    store.setState(start);
    for (const step of steps) step(store);
    const { selectedIds, selectAnchor, selectedTaskId } = store.getState();
    expect({ selectedIds, selectAnchor, selectedTaskId }).toEqual(expected);
  });

  it('setSelectable keeps the same array when the ids are equal', () => {
    const store = makeStore();
    store.getState().setSelectable(['a', 'b']);
    const first = store.getState().selectable;
    store.getState().setSelectable(['a', 'b']);
    expect(store.getState().selectable).toBe(first);
    store.getState().setSelectable(['b', 'a']);
    expect(store.getState().selectable).toEqual(['b', 'a']);
  });
});

describe('the toast', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('goes after 5,000 ms', () => {
    const store = makeStore();
    store.getState().showToast('Saved');
    expect(store.getState().toast).toMatchObject({ text: 'Saved', sticky: false });
    vi.advanceTimersByTime(TOAST_MS - 1);
    expect(store.getState().toast).not.toBeNull();
    vi.advanceTimersByTime(1);
    expect(store.getState().toast).toBeNull();
  });

  it('a newer toast replaces the older, and the older timer does not remove it', () => {
    const store = makeStore();
    store.getState().showToast('first');
    vi.advanceTimersByTime(4_000);
    store.getState().showToast('second');
    const second = store.getState().toast!;
    vi.advanceTimersByTime(1_500);
    expect(store.getState().toast).toBe(second);
    vi.advanceTimersByTime(3_500);
    expect(store.getState().toast).toBeNull();
  });

  it('ids increase, a sticky toast stays, and the undo action is kept', () => {
    const store = makeStore();
    const run = vi.fn();
    store.getState().showToast('one');
    const first = store.getState().toast!.id;
    store.getState().showToast('Deleted', { label: 'Undo', run }, true);
    const toast = store.getState().toast!;
    expect(toast.id).toBeGreaterThan(first);
    expect(toast.action?.label).toBe('Undo');
    vi.advanceTimersByTime(60_000);
    expect(store.getState().toast).toBe(toast);
    store.getState().dismissToast();
    expect(store.getState().toast).toBeNull();
  });

  it('a sticky toast replacing a timed one is not removed by the old timer', () => {
    const store = makeStore();
    store.getState().showToast('timed');
    store.getState().showToast('sticky', undefined, true);
    vi.advanceTimersByTime(10_000);
    expect(store.getState().toast?.text).toBe('sticky');
  });
});

describe('theme', () => {
  it('applies at creation and on each setter, and stores the choice', () => {
    const applied: string[] = [];
    let systemFlip: () => void = () => undefined;
    const store = createUiStore({
      applyTheme: (theme, accent, trueBlack) => applied.push(`${theme} ${accent} ${trueBlack}`),
      watchSystemScheme: (onChange) => {
        systemFlip = onChange;
        return () => undefined;
      },
    });
    store.getState().setTheme('dark');
    store.getState().setAccent('rose');
    store.getState().setTrueBlack(true);
    systemFlip();
    expect(applied).toEqual(['system cobalt false', 'dark cobalt false', 'dark rose false', 'dark rose true', 'dark rose true']);
    expect([localStorage.getItem('quorvane.theme'), localStorage.getItem('quorvane.accent'), localStorage.getItem('quorvane.trueBlack')]).toEqual(['dark', 'rose', '1']);
  });

  it.each<[string | null, string, string, string]>([
    ['#ABCDEF', '#abcdef', '#123456', '#123456'],
    ['violet', 'violet', 'violet', 'violet'],
    ['bogus', 'cobalt', '#12345', 'cobalt'],
    [null, 'cobalt', '#FF00AA', '#ff00aa'],
  ])('reads a stored accent %j as %j; keeps %j as %j', (stored, read, set, kept) => {
    if (stored === null) localStorage.removeItem('quorvane.accent');
    else localStorage.setItem('quorvane.accent', stored);
    const store = createUiStore({ applyTheme: () => undefined, watchSystemScheme: () => () => undefined });
    expect(store.getState().accent).toBe(read);
    store.getState().setAccent(set);
    // Only a preset or a six-digit colour is kept; anything else is the first preset.
    expect(store.getState().accent).toBe(kept);
  });
});
