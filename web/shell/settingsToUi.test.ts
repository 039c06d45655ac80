import { beforeEach, describe, expect, it } from 'vitest';
import { SETTINGS_ID, type List } from '../model';
import { createVeskStore, type VeskStore } from '../store';
import { applySettingsToUi, startScreenTarget } from './settingsToUi';
import { createUiStore, type UiStore } from './uiStore';

const list = (id: string, extra: Partial<List> = {}) => ({ id, name: id, createdAt: 0, updatedAt: 0, deleted: false, ...extra }) as List;

describe('startScreenTarget', () => {
  const lists = [list('L1'), list('old', { archived: true }), list('dream', { bucket: true })];
  it.each<[string, string | null, ReturnType<typeof startScreenTarget>]>([
    ['last', null, null],
    ['list', 'L1', { view: { kind: 'list', id: 'L1' } }],
    ['list', 'old', { view: { kind: 'smart', id: 'today' } }],
    ['list', 'dream', { view: { kind: 'smart', id: 'today' } }],
    ['list', 'gone', { view: { kind: 'smart', id: 'today' } }],
    ['schedule', null, { page: 'schedule' }],
    ['habits', null, { page: 'habits' }],
    ['matrix', null, { page: 'matrix' }],
    ['lists', null, { view: { kind: 'smart', id: 'today' } }],
    ['next3', null, { view: { kind: 'smart', id: 'next3' } }],
    ['inbox', null, { view: { kind: 'smart', id: 'inbox' } }],
  ])('%s with start list %s', (screen, startListId, expected) => {
    expect(startScreenTarget(screen, startListId, lists)).toEqual(expected);
  });
});

describe('applySettingsToUi', () => {
  let data: VeskStore;
  let ui: UiStore;
  const root = document.documentElement;

  beforeEach(() => {
    localStorage.clear();
    data = createVeskStore({ now: () => 1_000 });
    ui = createUiStore({ applyTheme: () => undefined, watchSystemScheme: () => () => undefined });
  });

  it('puts the check style on the document and follows settings changes', () => {
    const stop = applySettingsToUi(data, ui, root);
    expect([root.dataset.check, root.dataset.checkSide]).toEqual(['rounded', 'classic']);
    data.getState().updateSettings({ checkStyle: 'circle', checkSide: 'right' });
    expect([root.dataset.check, root.dataset.checkSide]).toEqual(['circle', 'right']);
    stop();
  });

  it('applies the start screen once, on the first hydrated state', () => {
    data.setState({ hydrated: false });
    data.getState().updateSettings({ startScreen: 'habits' });
    const stop = applySettingsToUi(data, ui, root);
    expect(ui.getState().page).toBe('list');
    data.setState({ hydrated: true });
    expect(ui.getState().page).toBe('habits');
    ui.getState().setPage('stats');
    data.getState().updateSettings({ checkStyle: 'square' });
    expect(ui.getState().page).toBe('stats');
    stop();
  });

  it('leaves a person where they went while the stored data was on its way', () => {
    data.setState({ hydrated: false });
    data.getState().updateSettings({ startScreen: 'habits' });
    const stop = applySettingsToUi(data, ui, root);
    ui.getState().setPage('countdown');
    data.setState({ hydrated: true });
    expect(ui.getState().page).toBe('countdown');
    stop();
  });

  it('turning appearance sync on writes the local theme into the settings', () => {
    ui.getState().setSyncAppearance(false);
    ui.getState().setTheme('dark');
    const stop = applySettingsToUi(data, ui, root);
    expect(data.getState().settings.get(SETTINGS_ID)).toBeUndefined();
    ui.getState().setSyncAppearance(true);
    expect(data.getState().getSettings()).toMatchObject({ appearance: 'dark', accent: 'cobalt', trueBlack: false, seasonal: true });
    stop();
  });

  it('a later settings change from another device changes the local theme, without echo', () => {
    const stop = applySettingsToUi(data, ui, root);
    data.getState().updateSettings({ appearance: 'light', accent: 'rose', trueBlack: true, seasonal: false });
    const written = data.getState().settings.get(SETTINGS_ID);
    expect(ui.getState()).toMatchObject({ theme: 'light', accent: 'rose', trueBlack: true, seasonal: false });
    expect(data.getState().settings.get(SETTINGS_ID)).toBe(written);
    ui.getState().setTheme('dark');
    expect(data.getState().getSettings().appearance).toBe('dark');
    stop();
  });

  it('with appearance sync off, neither side follows the other', () => {
    ui.getState().setSyncAppearance(false);
    const stop = applySettingsToUi(data, ui, root);
    data.getState().updateSettings({ appearance: 'dark' });
    expect(ui.getState().theme).toBe('system');
    ui.getState().setAccent('rose');
    expect(data.getState().getSettings().accent).toBe('cobalt');
    stop();
  });
});
