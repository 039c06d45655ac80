import { describe, expect, it, vi } from 'vitest';
import { createStore } from 'zustand/vanilla';
import type { StorageHealth } from '../store';
import { installCloseQuestion, storageKeptAsideInAddress, watchStorage, type CloseQuestionHolder } from './storageNotices';
import { createUiStore } from './uiStore';

function setup(start: Partial<StorageHealth> = {}) {
  const health = createStore<StorageHealth>()(() => ({ saveFailing: false, workAtRisk: false, loadProblem: null, recordsSetAside: 0, recordsKept: true, ...start }));
  const ui = createUiStore({ applyTheme: () => undefined, watchSystemScheme: () => () => undefined });
  const download = vi.fn();
  watchStorage(health, ui, download);
  return { health, ui, download };
}

describe('storage notices', () => {
  it('says that changes cannot be saved until a save works again', () => {
    const { health, ui } = setup();
    expect(ui.getState().toast).toBeNull();
    health.setState({ saveFailing: true });
    expect(ui.getState().toast).toMatchObject({ text: expect.stringContaining('cannot be saved'), sticky: true });
    health.setState({ saveFailing: false });
    expect(ui.getState().toast).toBeNull();
  });

  it('says plainly when work is at risk, offers a copy, and clears once a save works', () => {
    const { health, ui, download } = setup();
    health.setState({ saveFailing: true });
    health.setState({ saveFailing: true, workAtRisk: true });
    const toast = ui.getState().toast!;
    expect(toast).toMatchObject({ text: expect.stringContaining('may be lost'), sticky: true, action: { label: 'Download a copy of my data' } });
    toast.action!.run();
    expect(download).toHaveBeenCalledOnce();
    // Further failures do not raise the notice again.
    health.setState({ saveFailing: true, workAtRisk: true });
    expect(ui.getState().toast?.id).toBe(toast.id);
    health.setState({ saveFailing: false, workAtRisk: false });
    expect(ui.getState().toast).toBeNull();
  });

  it.each<[StorageHealth['loadProblem'], string]>([
    ['keptAside', 'It was kept aside'],
    ['saveOff', 'Nothing is written over it'],
  ])('tells about stored data found %s, also when loading ended before the watch began', (problem, text) => {
    const { ui } = setup({ loadProblem: problem });
    expect(ui.getState().toast).toMatchObject({ text: expect.stringContaining(text), sticky: true });
  });
});

describe('a database kept aside by the shell', () => {
  it.each([
    ['kept-aside', 'could not be opened'],
    ['empty', 'was found empty'],
    ['log-missing', 'latest changes may be lost'],
  ])('storage=%s: tells the user what was found and where it was kept, once, and takes the mark out of the address', (mark, found) => {
    const ui = createUiStore({ applyTheme: () => undefined, watchSystemScheme: () => () => undefined });
    window.history.replaceState(null, '', `/index.html?storage=${mark}&settings=theme`);
    storageKeptAsideInAddress(ui);
    expect(window.location.pathname + window.location.search).toBe('/index.html?settings=theme');
    expect(ui.getState().toast).toMatchObject({ text: expect.stringMatching(new RegExp(`${found}.*damaged-storage`)), sticky: true });
    ui.getState().dismissToast();
    storageKeptAsideInAddress(ui);
    expect(ui.getState().toast).toBeNull();
  });

  it('leaves an unknown mark alone', () => {
    const ui = createUiStore({ applyTheme: () => undefined, watchSystemScheme: () => () => undefined });
    window.history.replaceState(null, '', '/index.html?storage=toString');
    storageKeptAsideInAddress(ui);
    expect(ui.getState().toast).toBeNull();
  });
});

describe('records left out at load', () => {
  it.each([
    [true, '3 saved records could not be read (they have no id or are damaged) and were left out. The data as found was kept aside'],
    [false, 'changes made now are not saved'],
  ])('are told with their count and whether the data as found was kept (kept: %s)', (recordsKept, text) => {
    const { health, ui } = setup();
    health.setState({ recordsSetAside: 3, recordsKept });
    expect(ui.getState().toast).toMatchObject({ text: expect.stringContaining(text), sticky: true });
  });
});

describe('the question before the window closes', () => {
  it.each<[string, boolean, boolean, boolean, boolean]>([
    // name, everything saved in time, the user's answer, asked, may close
    ['all saved: closes without asking', true, false, false, true],
    ['not saved, the user closes anyway', false, true, true, true],
    ['not saved, the user stays', false, false, true, false],
  ])('%s', async (_name, saved, answer, asked, closes) => {
    const holder: CloseQuestionHolder = {};
    const save = vi.fn(async () => saved);
    const ask = vi.fn((_text: string) => answer);
    installCloseQuestion(holder, save, ask);
    expect(await holder.__quorvaneBeforeClose!()).toBe(closes);
    expect(save).toHaveBeenCalledWith(2000);
    expect(ask.mock.calls.length > 0).toBe(asked);
    if (asked) expect(ask.mock.calls[0]![0]).toContain('not saved yet');
  });

  it.each([true, false])('quitting from the tray waits for the save and never asks (saved: %s)', async (saved) => {
    const holder: CloseQuestionHolder = {};
    const save = vi.fn(async () => saved);
    const ask = vi.fn((_text: string) => true);
    installCloseQuestion(holder, save, ask);
    expect(await holder.__quorvaneSaveBeforeQuit!()).toBe(saved);
    expect(save).toHaveBeenCalledWith(2000);
    expect(ask).not.toHaveBeenCalled();
  });
});
