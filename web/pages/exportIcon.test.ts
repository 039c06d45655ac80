// Every printed page carries the mark and accent of the app icon in use, through the exports the
// pages offer with the real links.
import { beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { appIconColours, chooseAppIcon } from '../celebrate';
import { setExportPorts, type ExportPorts } from '../review';
import { store } from '../store';
import { bucketPostcard, exportList, printToday } from './exportLinks';
import { loadReview } from './reviewLinks';

let written: string[] = [];

const ports: ExportPorts = {
  saveTextFile: () => Promise.resolve(true),
  cacheDir: () => Promise.resolve('/cache'),
  mkdir: () => Promise.resolve(),
  writeTextFile: (_path, text) => {
    written.push(text);
    return Promise.resolve();
  },
  openPath: () => Promise.resolve(),
  toast: () => undefined,
};

beforeAll(async () => {
  await loadReview();
}, 120_000);

beforeEach(() => {
  written = [];
  setExportPorts(ports);
});

describe('exports in the colours of the app icon in use', () => {
  it.each(['forest', 'founder'])('%s: the list, the day and the postcard', async (id) => {
    await chooseAppIcon(id);
    const { top, bottom, fg } = appIconColours();
    const s = store.getState();
    const list = s.addList('Garden');
    s.addTask({ title: 'Water the roses', listId: list.id, due: { date: new Date().toISOString().slice(0, 10), time: null } });
    const item = s.addBucketItem({ title: 'See the sea' });
    s.tickOffBucket(item.id, {});

    await exportList(list.id, 'pdf', { includeDone: false, inPlace: false });
    await printToday();
    await bucketPostcard(item.id);

    expect(written).toHaveLength(3);
    for (const page of written) {
      expect(page).toContain(`stop-color="${top}"`);
      expect(page).toContain(`stop-color="${bottom}"`);
      expect(page).toContain(`stroke="${fg}"`);
      expect(page).not.toContain('#6366f1');
    }
  });
});
