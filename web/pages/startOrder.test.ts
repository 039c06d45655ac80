import { afterEach, describe, expect, it, vi } from 'vitest';

// The entry page loads these before the start-up's storage step opens the sealed values; anything
// read then would read as absent and fall back to its default at every start.
const ENTRY_IMPORTS = [() => import('../atrest'), () => import('../framework'), () => import('../shell'), () => import('../store')];

function recordReads(): string[] {
  const reads: string[] = [];
  const get = Storage.prototype.getItem;
  vi.spyOn(Storage.prototype, 'getItem').mockImplementation(function (this: Storage, key: string) {
    // Only local storage is sealed; the window's session storage is not.
    if (this === localStorage) reads.push(String(key));
    return get.call(this, key);
  });
  return reads;
}

afterEach(() => {
  vi.restoreAllMocks();
  localStorage.clear();
  vi.resetModules();
});

describe('the start order of stored settings', () => {
  it('reads no setting while the entry loads, and each one as stored once the storage is open', async () => {
    localStorage.setItem('quorvane.menuBar', '1');
    localStorage.setItem('quorvane.quickAdd.on', '0');
    localStorage.setItem('quorvane.quickAdd.keys', 'Control+Shift+KeyK');
    localStorage.setItem('quorvane.calendar.v1', JSON.stringify({ showInLists: false }));
    const reads = recordReads();
    for (const load of ENTRY_IMPORTS) await load();
    const tray = await import('../tray');
    const reminders = await import('../reminders');
    expect(reads.filter((key) => key.startsWith('quorvane.'))).toEqual([]);
    expect(tray.menuBarOn()).toBe(false);

    (await import('../store')).openSettings();
    expect(tray.menuBarOn()).toBe(true);
    expect(tray.quickAddStore.getState()).toMatchObject({ on: false, keys: 'Control+Shift+KeyK' });
    expect(reminders.calendarStore.getState().showInLists).toBe(false);
    // Loading the entry's whole module graph afresh is slow on a busy machine.
  }, 90_000);

  it('reads a module loaded after the storage step at once, and every reader again when another page changes a value', async () => {
    const { openSettings } = await import('../store');
    openSettings();
    localStorage.setItem('quorvane.menuBar', '1');
    const tray = await import('../tray');
    expect(tray.menuBarOn()).toBe(true);

    localStorage.setItem('quorvane.menuBar', '0');
    localStorage.setItem('quorvane.quickAdd.on', '0');
    window.dispatchEvent(new StorageEvent('storage', { key: 'quorvane.menuBar' }));
    expect(tray.menuBarOn()).toBe(false);
    expect(tray.quickAddStore.getState().on).toBe(false);
  });
});
