// While the app lock covers the main window, the tray panel shows nothing of the data and acts on
// none of it; once unlocked it shows the day again.
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { toDateStr } from '../model';
import { appLockStore } from '../sharing';
import { store } from '../store';
import { buildPanelFeed, resetMenuBar, runPanelCommand } from './menuBar';

const NOW = new Date(2026, 5, 10, 12, 0).getTime();

beforeEach(() => {
  resetMenuBar();
  store.getState().reset();
});
afterEach(() => appLockStore.setState({ appLocked: false }));

describe('the tray panel under the app cover', () => {
  it('holds no rows, no counts and no titles, and ticks nothing, until the app is unlocked', () => {
    const task = store.getState().addTask({ title: 'Call the bank', due: { date: toDateStr(NOW), time: null } })!;
    appLockStore.setState({ appLocked: true });
    const { feed, count } = buildPanelFeed(NOW);
    expect({ sections: feed.sections, count, empty: feed.empty }).toEqual({ sections: [], count: 0, empty: 'Quorvane is locked' });
    expect(JSON.stringify(feed)).not.toContain('Call the bank');
    runPanelCommand({ kind: 'tick', id: task.id }, NOW);
    expect(store.getState().tasks.get(task.id)!.status).toBe('open');

    appLockStore.setState({ appLocked: false });
    expect(JSON.stringify(buildPanelFeed(NOW).feed)).toContain('Call the bank');
  });
});
