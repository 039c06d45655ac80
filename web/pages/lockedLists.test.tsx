// A closed locked list shows nowhere: a canary title in one is run through every reader of the
// store, and none of them holds it. Each reader is run again with the list opened, where those
// that may show it do: so the table proves each reader is fed through the gate, not that it is
// blind. Only the floors that keep everything (the whole store that backup and sync save) still hold it.
import { act } from 'react';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { agentVisibleData } from '../agents';
import { FocusView } from '../habits';
import { addDays, lockedListIds, searchMatcher, sidebarCounts, tasksForView, toDateStr, type List, type Task } from '../model';
import { buildIcs, hiddenReminderText, reminderMayName } from '../reminders';
import * as review from '../review';
import { closeAllLockedLists, hashPasscode, installLockedViews, openLockedList } from '../sharing';
import { exportJson, store, whenHydrated } from '../store';
import { rawStore } from '../store/raw';
import { buildPanelFeed, resetMenuBar } from '../tray';
import { host, root, useReactHost } from '../../tests/kit/reactHost';
import { exportList, exportTasksCsv, printToday } from './exportLinks';

useReactHost();

const CANARY = 'Canary zebra 7Q';
const VISIBLE = 'Visible errand';
const NOW = Date.now();
const TODAY = toDateStr(NOW);

/** Every file, page and copy the exports hand over, as the user would receive them. */
const handedOver: string[] = [];
review.setExportPorts({
  saveTextFile: async (name, text) => {
    handedOver.push(`${name}\n${text}`);
    return true;
  },
  cacheDir: async () => '/cache',
  mkdir: async () => undefined,
  writeTextFile: async (path, text) => void handedOver.push(`${path}\n${text}`),
  openPath: async () => undefined,
  toast: () => undefined,
});

let diary: List;
let inbox: List;

beforeAll(async () => {
  await whenHydrated();
  installLockedViews();
  const s = () => rawStore.getState();
  s().reset();
  s().updateSettings({ lockPasscode: await hashPasscode('1234') });
  diary = s().addList('Diary');
  inbox = s().addList('Errands');
  const lock = { kind: 'passcode' as const, ...(await hashPasscode('5678')) };
  s().updateList(diary.id, { lock });
  // An open task due today, put off often (statistics' "most postponed"), and one done today.
  for (const listId of [diary.id, inbox.id]) {
    const title = listId === diary.id ? CANARY : VISIBLE;
    const open = s().addTask({ title, listId, tags: [listId === diary.id ? 'canarytag' : 'errand'], due: { date: TODAY, time: '23:59' }, reminders: [0] })!;
    s().updateTask(open.id, { postponeCount: listId === diary.id ? 6 : 5 });
    const done = s().addTask({ title: `${title} done`, listId, due: { date: TODAY, time: null } })!;
    s().completeTask(done.id);
  }
});
beforeEach(() => {
  closeAllLockedLists();
  handedOver.length = 0;
  resetMenuBar();
});
afterAll(() => rawStore.getState().reset());

const titles = (tasks: Iterable<Task>) => [...tasks].map((task) => task.title).join('\n');
const week = { from: addDays(TODAY, -6), to: TODAY, key: TODAY };
const exportOptions = () => review.reviewExportOptions(null, review.settingsOf(store.getState()).reviewExport);
const EVERY_LIST = { canChange: true, canDelete: true, canReadJournal: true, listIds: null, inbox: true };
/** What gives the canary away: its title or the tag only it carries. */
const CANARY_MARK = /Canary zebra 7Q|canarytag/;

/** Each reader and what it gives the user; `opened` says whether it shows an opened list's tasks. */
const READERS: readonly (readonly [string, boolean, () => Promise<string> | string])[] = [
  ['Today', true, () => titles(tasksForView(store.getState(), { kind: 'smart', id: 'today' }, NOW))],
  ['search', true, () => titles([...store.getState().tasks.values()].filter(searchMatcher('zebra errand')).concat([...store.getState().tasks.values()].filter(searchMatcher('zebra'))))],
  ['tags', true, () => [...store.getState().tags.values()].map((tag) => tag.name).join(' ')],
  ['print today', true, async () => (await printToday(), handedOver.join('\n'))],
  ['list export of the locked list', true, async () => (await exportList(diary.id, 'markdown', { includeDone: true, inPlace: false }), handedOver.join('\n'))],
  ['tasks CSV', true, async () => (await exportTasksCsv(store.getState().toSnapshot()), handedOver.join('\n'))],
  ['JSON backup of the view', true, () => exportJson(store.getState().toSnapshot(), { exportedAt: NOW })],
  ['calendar file', true, () => buildIcs(store.getState().tasks.values(), [], { now: NOW })],
  [
    'review file and copy',
    true,
    () => {
      const r = review.computeReview(store.getState(), week, 'week', NOW);
      return [review.reviewMarkdown(r, NOW, exportOptions()), review.reviewHtml(r, NOW, exportOptions())].join('\n');
    },
  ],
  ['statistics', true, () => JSON.stringify(review.computeStats(store.getState(), 7, NOW))],
  [
    'summary files',
    true,
    () => {
      const options = { ...review.defaultSummaryOptions(NOW), from: week.from, to: week.to };
      const summary = review.buildSummary(store.getState(), options, NOW);
      return [summary.markdown, review.summaryCsv(summary, store.getState(), options)].join('\n');
    },
  ],
  [
    'year review',
    true,
    () => {
      const year = review.computeYearReview(store.getState(), new Date(NOW).getFullYear(), NOW);
      return [JSON.stringify(year), review.yearReviewMarkdown(year, NOW, exportOptions())].join('\n');
    },
  ],
  ['agents', false, () => JSON.stringify(agentVisibleData(store.getState(), EVERY_LIST, lockedListIds(store.getState().lists)))],
  // the panel leaves out every locked list, opened or not
  ['tray panel', false, () => JSON.stringify(buildPanelFeed(NOW).feed)],
  [
    'notifications',
    false,
    () => {
      const task = [...rawStore.getState().tasks.values()].find((t) => t.title === CANARY)!;
      const text = reminderMayName(task, store.getState().lists, false) ? task.title : hiddenReminderText().title;
      return text;
    },
  ],
];

async function shown(reader: () => Promise<string> | string): Promise<string> {
  handedOver.length = 0;
  return reader();
}

describe('a closed locked list', () => {
  it.each(READERS)('shows nowhere: %s', async (_, opened, reader) => {
    const closed = await shown(reader);
    expect(closed).not.toMatch(CANARY_MARK);

    openLockedList(diary.id);
    const open = await shown(reader);
    if (opened) expect(open).toMatch(CANARY_MARK);
    else expect(open).not.toMatch(CANARY_MARK);
  });

  it('counts nothing of it, and counts it once opened', () => {
    const counts = () => sidebarCounts(store.getState(), NOW);
    expect([counts().byList[diary.id] ?? 0, counts().byTag['canarytag'] ?? 0]).toEqual([0, 0]);
    const today = counts().today;
    openLockedList(diary.id);
    expect([counts().byList[diary.id], counts().today]).toEqual([1, today + 1]);
  });

  it('leaves the focus page’s choice of task, and its pages, without it', async () => {
    await act(async () => root.render(<FocusView />));
    const field = host.querySelector<HTMLInputElement>('input[role="combobox"]') ?? host.querySelector<HTMLInputElement>('input');
    await act(async () => field!.focus());
    await act(async () => field!.click());
    expect(document.body.textContent).toContain(VISIBLE);
    expect(document.body.innerHTML).not.toContain(CANARY);
  });

  it.each([
    ['statistics', review.StatsView],
    ['review', review.ReviewView],
    ['summary', review.SummaryView],
  ])('leaves the %s page, its tooltips and labels without it', async (_, Page) => {
    await act(async () => root.render(<Page />));
    const page = () => document.body.innerHTML;
    expect(page()).not.toMatch(CANARY_MARK);
    await act(async () => openLockedList(diary.id));
    expect(page()).toMatch(CANARY_MARK);
  });

  it('is kept whole, for backup and sync, in the store beneath the gate', () => {
    expect(titles(rawStore.getState().tasks.values())).toContain(CANARY);
    expect(JSON.stringify(rawStore.getState().toSnapshot())).toContain(CANARY);
    expect(JSON.stringify(store.getState().toSnapshot())).not.toContain(CANARY);
  });
});
