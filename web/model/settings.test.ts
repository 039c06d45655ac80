// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { LIST_COLORS } from './palette';
import { defaultSettings, mergeSettings, normalizeDefaultReminders, snoozeMinutesOf } from './settings';

describe('mergeSettings', () => {
  it('gives one shared default for a missing or deleted record', () => {
    const d = mergeSettings(undefined);
    expect(d).toBe(mergeSettings(null));
    expect(d).toBe(mergeSettings({ id: 'settings', deleted: true }));
    expect(d.createdAt).toBe(0);
  });

  it('memoises per stored object', () => {
    const stored = { id: 'settings', createdAt: 5, journal: true };
    expect(mergeSettings(stored)).toBe(mergeSettings(stored));
    expect(mergeSettings({ ...stored })).not.toBe(mergeSettings(stored));
    expect(mergeSettings(stored)).toMatchObject({ journal: true, createdAt: 5, weekStartsOn: 1 });
  });

  it('repairs broken stored values', () => {
    const s = mergeSettings({
      id: 'settings',
      weeklyReview: { enabled: false, weekday: 3, hour: 8 },
      reviewExport: { xp: false, sections: { habits: false } },
      todayGroupBy: 'week',
      tagOrder: 'manual',
      checkSide: 'middle',
      clock: 7,
      tabItems: 'today',
      calendarReminderMinutes: -5,
      calendarFeeds: [
        { id: 'f1', url: 'https://a', name: 3, enabled: 'x', reminderMinutes: -1 },
        { id: 'f2', url: 'https://b', name: 'B', color: null, enabled: false, reminderMinutes: null },
        { url: 'no id' },
      ],
      calendarDismissed: [{ id: 'e', at: 1 }, { id: 'e2' }],
      savedFilters: [{ id: 'x', name: 'Mine', rules: { tags: ['#Work', 'work'] } }],
      campaignsSeen: ['ok', 'x'.repeat(65), 3],
      listFolders: [{ id: 'f', listIds: ['a', 2] }],
      awayPeriods: [
        { id: 'a', from: '2026-01-05', to: '2026-01-01' },
        { id: 'b', from: '2026-01-01', to: '2026-01-02' },
      ],
      inboxListId: 'bad id',
      shareListId: 'goodid123',
      lockPasscode: { hash: 'h', salt: 's', kdf: 'pbkdf2', c: 0 },
      badgeCountsHabits: 'no',
      showDescriptions: 1,
    });
    expect(s.weeklyReview).toEqual({ enabled: false, weekday: 3, hour: 8, minute: 0 });
    expect(s.reviewExport.xp).toBe(false);
    expect(s.reviewExport.name).toBe(true);
    expect(s.reviewExport.sections.habits).toBe(false);
    expect(s.reviewExport.sections.upcoming).toBe(true);
    expect(s).toMatchObject({
      todayGroupBy: 'day',
      tagOrder: 'manual',
      checkSide: 'classic',
      clock: 'auto',
      tabItems: ['today', 'habits', 'focus', 'schedule'],
      calendarReminderMinutes: null,
      inboxListId: null,
      shareListId: 'goodid123',
      lockPasscode: null,
      badgeCountsHabits: true,
      showDescriptions: false,
    });
    expect(s.calendarFeeds).toEqual([
      { id: 'f1', url: 'https://a', name: '', color: null, enabled: true },
      { id: 'f2', url: 'https://b', name: 'B', color: null, enabled: false, reminderMinutes: null },
    ]);
    expect(s.calendarDismissed).toEqual([{ id: 'e', at: 1 }]);
    expect(s.savedFilters[0]).toMatchObject({ name: 'Mine', color: LIST_COLORS[0], icon: null, sortOrder: 0 });
    expect(s.savedFilters[0]!.rules.tags).toEqual(['work']);
    expect(s.campaignsSeen).toEqual(['ok']);
    expect(s.listFolders).toEqual([{ id: 'f', name: 'Folder', listIds: ['a'], sortOrder: 0 }]);
    expect(s.awayPeriods.map((p) => p.id)).toEqual(['b']);
  });

  it('keeps an older passcode hash without kdf', () => {
    expect(mergeSettings({ id: 'settings', lockPasscode: { hash: 'h', salt: 's' } }).lockPasscode).toEqual({
      hash: 'h',
      salt: 's',
    });
  });
});

describe('calendar texts from another device', () => {
  it('cuts feed names and dismissal keys to 500 characters, so the record stays small enough to seal', () => {
    const long = 'x'.repeat(300_000);
    const merged = mergeSettings({
      calendarFeeds: [{ id: 'feed_a', url: 'https://a.test/', name: long, color: null, enabled: true }],
      calendarDismissed: [
        { id: `1|2|${long}`, at: 5 },
        { id: 'short', at: 6 },
      ],
    });
    expect(merged.calendarFeeds[0]!.name).toHaveLength(500);
    expect(merged.calendarDismissed.map((d) => [d.id.length, d.at])).toEqual([
      [500, 5],
      [5, 6],
    ]);
  });
});

describe('defaultSettings', () => {
  it('gives fresh arrays each call', () => {
    const a = defaultSettings(1);
    const b = defaultSettings(1);
    expect(a).toEqual(b);
    expect(a.defaultReminders).not.toBe(b.defaultReminders);
    expect(a.dailyAgenda).toEqual({
      enabled: false,
      times: ['09:00'],
      weekdays: [1, 2, 3, 4, 5],
      includeOverdue: true,
      includeAllDay: true,
    });
  });
});

describe('normalizeDefaultReminders', () => {
  it.each<[unknown, number[]]>([
    [
      [15, 15, -5, 20000, 0, 2.4],
      [15, 2, 0],
    ],
    ['15', []],
    [[10080, 10081, NaN, '5'], [10080]],
    [Array.from({ length: 14 }, (_, i) => i), [13, 12, 11, 10, 9, 8, 7, 6, 5, 4]],
  ])('%j → %j', (input, out) => expect(normalizeDefaultReminders(input)).toEqual(out));
});

it('snoozeMinutesOf falls back to 10', () => {
  expect([snoozeMinutesOf({ snoozeMinutes: 5 }), snoozeMinutesOf({ snoozeMinutes: 0.5 }), snoozeMinutesOf(null)]).toEqual([5, 10, 10]);
});
