import { act, lazy, type ComponentType } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { host, root, useReactHost } from '../../tests/kit/reactHost';
import { EN_MESSAGES, setLocale } from '../i18n';
import { SETTINGS_ID } from '../model';
import { pageLinks, setPageLinks, uiStore } from '../shell';
import { appLockStore, setAppLockPrefs } from '../sharing';
import { store } from '../store';
import { SETTINGS_PAGES, SettingsDialog, navigationGroups, setSettingsOpen, type SettingsPageEntry } from './SettingsDialog';

useReactHost();

const entry = (id: string, page: SettingsPageEntry['page'] = SETTINGS_PAGES[0]!.page): SettingsPageEntry => ({ ...SETTINGS_PAGES[0]!, id, page });
const button = (name: string) => [...host.querySelectorAll('button')].find((b) => (b.getAttribute('aria-label') ?? b.textContent) === name);
const flush = () => act(async () => await new Promise((r) => setTimeout(r, 0)));

beforeEach(() => {
  localStorage.clear();
  setAppLockPrefs({ app: false, relockAfter: 60, hideNames: false });
  store.getState().updateSettings({ lockPasscode: null });
});

describe('the settings frame', () => {
  it('draws the groups in their order, the desktop one only inside the shell, and no page that is not built', () => {
    const pages = [entry('updates'), entry('help'), entry('lock'), entry('account'), entry('general'), entry('review'), entry('news', null), entry('theme')];
    const ids = (desktop: boolean) => navigationGroups(pages, desktop).map((group) => group.map((p) => p.id));
    expect(ids(false)).toEqual([['account'], ['general', 'theme', 'review', 'lock'], ['help']]);
    expect(ids(true)).toEqual([['account'], ['general', 'theme', 'review', 'lock'], ['help'], ['updates']]);
  });

  it('lists the fifteen pages in their order, labelled in the current language', () => {
    expect(SETTINGS_PAGES.map((p) => p.id)).toEqual([
      'account',
      'general',
      'notifications',
      'calendar',
      'theme',
      'encryption',
      'lock',
      'data',
      'storage',
      'integrations',
      'review',
      'achievements',
      'news',
      'help',
      'updates',
    ]);
    expect(SETTINGS_PAGES.find((p) => p.id === 'theme')?.label).toBe('Appearance');
  });

  it('opens on the page asked for, and marks it as current', () => {
    setSettingsOpen(true, 'account');
    setSettingsOpen(false);
    act(() => root.render(<SettingsDialog />));
    act(() => setSettingsOpen(true, 'lock'));
    expect(host.querySelector('.settings__title')?.textContent).toBe('App lock');
    expect(button('App lock')?.getAttribute('aria-current')).toBe('page');
    expect(button('Account')?.getAttribute('aria-current')).toBeNull();
  });
});

describe('a page with parts that load apart', () => {
  it('shows whole once every part is there, so nothing moves under the pointer as a part arrives', async () => {
    const before = pageLinks();
    let arrive: (part: { default: ComponentType }) => void = () => undefined;
    const tiles = new Promise<{ default: ComponentType }>((resolve) => (arrive = resolve));
    setPageLinks({ ImportTiles: lazy(() => tiles), BackupRows: () => <p>Backups</p> });
    try {
      setSettingsOpen(true, 'data');
      act(() => root.render(<SettingsDialog />));
      expect(host.querySelector('.settings__title')?.textContent).toBe('Data');
      expect(button('Remove')).toBeUndefined();
      await act(async () => arrive({ default: () => <p>Import tiles</p> }));
      await flush();
      const content = host.querySelector('.settings__content')!.textContent!;
      expect(content.indexOf('Import tiles')).toBeGreaterThanOrEqual(0);
      expect(content.indexOf('Import tiles')).toBeLessThan(content.indexOf('Backups'));
      expect(button('Remove')).toBeDefined();
    } finally {
      setPageLinks(before);
    }
  });
});

describe('the app lock page', () => {
  it('asks for a passcode before turning the lock on, then turns it on', async () => {
    setSettingsOpen(true, 'lock');
    act(() => root.render(<SettingsDialog />));
    const toggle = host.querySelector<HTMLInputElement>('input[aria-label="Lock Quorvane on this computer"]')!;
    act(() => toggle.click());
    expect(appLockStore.getState().app).toBe(false);
    const [first, second] = [...host.querySelectorAll<HTMLInputElement>('input[type=password]')];
    const type = (input: HTMLInputElement, value: string) =>
      act(() => {
        Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(input, value);
        input.dispatchEvent(new Event('input', { bubbles: true }));
      });
    type(first!, '135');
    expect(host.textContent).toContain('At least 4 characters.');
    expect(button('Save')?.disabled).toBe(true);
    type(first!, '1357');
    type(second!, '1357');
    act(() => button('Save')!.click());
    // Deriving the passcode's key takes as long as the machine needs: wait for the stored lock.
    await vi.waitFor(() => expect(store.getState().settings.get(SETTINGS_ID)?.lockPasscode).toMatchObject({ kdf: 'pbkdf2' }), { timeout: 15_000 });
    await flush();
    expect(appLockStore.getState().app).toBe(true);
    expect(host.textContent).toContain('A passcode is set.');
  });
});

describe('the general page', () => {
  const select = (name: string) => host.querySelector<HTMLSelectElement>(`select[aria-label="${name}"]`);
  const choose = (el: HTMLSelectElement, value: string) =>
    act(() => {
      el.value = value;
      el.dispatchEvent(new Event('change', { bubbles: true }));
    });

  it('offers the date order in English only; clock and zone stay; no desktop rows outside the shell', () => {
    setSettingsOpen(true, 'general');
    act(() => root.render(<SettingsDialog />));
    expect([select('Dates'), select('Clock'), select('Default time zone')].every(Boolean)).toBe(true);
    expect(host.textContent).not.toContain('Menu bar');
    act(() => setLocale('de', EN_MESSAGES));
    act(() => root.render(<SettingsDialog />));
    expect(select('Dates')).toBeNull();
    expect(select('Clock')).not.toBeNull();
    act(() => setLocale('en', EN_MESSAGES));
  });

  it("writes each choice at once: the zone's first option stores null, the deadline pace counts as chosen", () => {
    setSettingsOpen(true, 'general');
    act(() => root.render(<SettingsDialog />));
    const settings = () => store.getState().getSettings();
    choose(select('Default time zone')!, 'Europe/Berlin');
    expect(settings().timeZone).toBe('Europe/Berlin');
    choose(select('Default time zone')!, '');
    expect(settings().timeZone).toBeNull();
    act(() => host.querySelector<HTMLInputElement>('input[aria-label="Deadline pace"]')!.click());
    expect([settings().deadlinePace, settings().deadlinePaceChosen]).toEqual([false, true]);
    const sample = () => host.querySelector('.setting-group__note strong')?.textContent;
    choose(select('Clock')!, '24');
    expect(sample()).toMatch(/2027 17:00$/);
    choose(select('Dates')!, 'dmy');
    expect(sample()).toMatch(/^10 Sept? 2027 17:00$/);
    choose(select('Dates')!, 'mdy');
    choose(select('Clock')!, '12');
    expect(sample()).toMatch(/^Sep 10, 2027 5:00\sPM$/);
  });
});

describe('the appearance page', () => {
  it('sets theme, true black and accent on this device, and tick boxes in the settings', () => {
    setSettingsOpen(true, 'theme');
    act(() => root.render(<SettingsDialog />));
    const radio = (group: string, name: string) => [...host.querySelectorAll(`[role=radiogroup][aria-label="${group}"] [role=radio]`)].find((b) => b.textContent === name) as HTMLButtonElement;
    act(() => radio('Theme', 'Dark').click());
    act(() => host.querySelector<HTMLInputElement>('input[aria-label="True black"]')!.click());
    act(() => radio('Accent colour', 'Ember').click());
    act(() => radio('Shape', 'Square').click());
    act(() => radio('Side', 'Left').click());
    expect(uiStore.getState()).toMatchObject({ theme: 'dark', trueBlack: true, accent: 'graphite' });
    expect(localStorage.getItem('quorvane.accent')).toBe('graphite');
    expect(store.getState().getSettings()).toMatchObject({ checkStyle: 'square', checkSide: 'left' });
    expect(radio('Accent colour', 'Ember').getAttribute('aria-checked')).toBe('true');
  });

  it('shows its groups in order: appearance (its switches true black, seasonal, sync), accent, tick boxes, app icon', () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2026-12-20T12:00:00'));
    setSettingsOpen(true, 'theme');
    act(() => root.render(<SettingsDialog />));
    const groups = [...host.querySelectorAll('.setting-group')].map((g) => g.querySelector('.setting-group__title')?.textContent ?? '');
    expect(groups.filter((title) => ['Appearance', 'Accent', 'Tick boxes', 'App icon'].includes(title))).toEqual(['Appearance', 'Accent', 'Tick boxes', 'App icon']);
    const switches = [...host.querySelectorAll('.setting-group')[0]!.querySelectorAll('[role=switch]')].map((s) => s.getAttribute('aria-label'));
    expect(switches).toEqual(['True black', 'Seasonal effects', 'Sync appearance across devices']);
    vi.useRealTimers();
  });
});
