// The calendar store over a fake service and settings: refreshes, names, dismissals, mirrors.
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { DEVICE_PREFS, readPref, writePref } from '../store';
import { defaultSettings, type CalendarMirror, type Settings } from '../model';
import {
  addFeed,
  calendarStore,
  dismiss,
  moveLocalCalendar,
  readFeeds,
  rebuildMirrors,
  refresh,
  removeFeed,
  renameFeed,
  resetCalendar,
  setCalendarHost,
  setFeedEnabled,
  setMirrorHidden,
  sourceLabel,
  sourceOfEvent,
  visibleCalendarEvents,
} from './calendarStore';

const DAY = 86_400_000;
const NOW = Date.UTC(2026, 5, 10, 12);

function ics(name: string | null, ...events: [uid: string, start: string, title: string][]): string {
  return [
    'BEGIN:VCALENDAR',
    ...(name ? [`X-WR-CALNAME:${name}`, 'X-APPLE-CALENDAR-COLOR:#00AA88'] : []),
    ...events.flatMap(([uid, start, title]) => ['BEGIN:VEVENT', `UID:${uid}`, `DTSTART:${start}`, 'DURATION:PT1H', `SUMMARY:${title}`, 'END:VEVENT']),
    'END:VCALENDAR',
  ].join('\r\n');
}

interface Fake {
  settings: Settings;
  /** Link → body, or an Error to throw. */
  feeds: Record<string, string | Error>;
  fetched: string[];
  signedIn: boolean;
  now: number;
  mirrors: CalendarMirror[];
  writes: number;
}

let fake: Fake;

beforeEach(() => {
  fake = { settings: { ...defaultSettings(0), calendarFeeds: [], calendarDismissed: [] }, feeds: {}, fetched: [], signedIn: true, now: NOW, mirrors: [], writes: 0 };
  setCalendarHost({
    fetchFeed: (url) => {
      fake.fetched.push(url);
      const body = fake.feeds[url];
      return body instanceof Error ? Promise.reject(body) : body === undefined ? Promise.reject(new Error('That calendar could not be fetched.')) : Promise.resolve(body);
    },
    signedIn: () => fake.signedIn,
    now: () => fake.now,
    settings: () => fake.settings,
    updateSettings: (patch) => {
      fake.writes += 1;
      fake.settings = { ...fake.settings, ...patch };
    },
    mirrors: () => fake.mirrors,
  });
  resetCalendar();
});

afterEach(() => localStorage.clear());

const feed = (id: string, url: string, name: string, extra: object = {}) => ({ id, url, name, color: null, enabled: true, ...extra });
const titles = () => calendarStore.getState().events.map((e) => `${e.sourceId}:${e.title}`);

describe('refresh', () => {
  it('a failing feed keeps its events and shows its error while the others update', async () => {
    fake.feeds = { 'https://a.test/a.ics': ics('A', ['a1', '20260611T090000Z', 'Standup']), 'https://b.test/b.ics': ics(null, ['b1', '20260612T090000Z', 'Dentist']) };
    fake.settings.calendarFeeds = [feed('feed_a', 'https://a.test/a.ics', 'A'), feed('feed_b', 'https://b.test/b.ics', 'b.test')];
    readFeeds();
    await refresh(true);
    expect(titles()).toEqual(['feed_a:Standup', 'feed_b:Dentist']);

    fake.feeds['https://a.test/a.ics'] = '<html>502 Bad Gateway</html>';
    fake.feeds['https://b.test/b.ics'] = ics(null, ['b2', '20260613T090000Z', 'Haircut']);
    await refresh(true);
    expect(titles()).toEqual(['feed_a:Standup', 'feed_b:Haircut']);
    expect(calendarStore.getState().feeds.map((f) => [f.id, f.error])).toEqual([
      ['feed_a', 'Could not read this calendar'],
      ['feed_b', null],
    ]);

    fake.feeds['https://b.test/b.ics'] = new Error('Service unavailable');
    await refresh(true);
    expect(calendarStore.getState().feeds.map((f) => f.error)).toEqual(['Could not read this calendar', 'Service unavailable']);
    expect(titles()).toEqual(['feed_a:Standup', 'feed_b:Haircut']);
  });

  it('waits 15 minutes unless forced, does nothing signed out, and drops feed events once none is enabled', async () => {
    fake.feeds = { 'https://a.test/a.ics': ics('A', ['a1', '20260611T090000Z', 'Standup']) };
    fake.settings.calendarFeeds = [feed('feed_a', 'https://a.test/a.ics', 'A')];
    readFeeds();
    await refresh(true);
    fake.fetched = [];
    fake.now += 14 * 60_000;
    await refresh();
    expect(fake.fetched).toEqual([]);
    fake.now += 60_000;
    await refresh();
    expect(fake.fetched).toHaveLength(1);
    fake.signedIn = false;
    await refresh(true);
    expect(fake.fetched).toHaveLength(1);
    setFeedEnabled('feed_a', false);
    expect(titles()).toEqual([]);
  });

  it('a feed still named after its host takes the calendar name; one the user named keeps it', async () => {
    fake.feeds = { 'webcal://www.cal.test/x.ics': ics('Team', ['t', '20260611T090000Z', 'x']), 'https://mine.test/y.ics': ics('Other', ['o', '20260611T100000Z', 'y']) };
    fake.settings.calendarFeeds = [feed('feed_1', 'webcal://www.cal.test/x.ics', 'cal.test'), feed('feed_2', 'https://mine.test/y.ics', 'mine.test')];
    readFeeds();
    renameFeed('feed_2', '  My own  ');
    await refresh(true);
    expect(fake.settings.calendarFeeds.map((f) => [f.name, f.color])).toEqual([
      ['Team', '#00aa88'],
      ['My own', '#00aa88'],
    ]);
    const writes = fake.writes;
    await refresh(true);
    expect(fake.writes).toBe(writes);
  });

  it('adding a feed while a refresh runs still fetches it', async () => {
    fake.feeds = { 'https://a.test/a.ics': ics('A', ['a1', '20260611T090000Z', 'One']), 'https://b.test/b.ics': ics('B', ['b1', '20260611T100000Z', 'Two']) };
    fake.settings.calendarFeeds = [feed('feed_a', 'https://a.test/a.ics', 'A')];
    readFeeds();
    const running = refresh(true);
    fake.settings.calendarFeeds = [...fake.settings.calendarFeeds, feed('feed_b', 'https://b.test/b.ics', 'B')];
    readFeeds();
    await running;
    await new Promise((r) => setTimeout(r, 0));
    expect(titles()).toEqual(['feed_a:One', 'feed_b:Two']);
  });

  it.each<[string, (id: string) => void]>([
    ['turned off', (id) => setFeedEnabled(id, false)],
    ['removed', removeFeed],
  ])('a feed %s while its link is read does not come back with the answer', async (_name, drop) => {
    fake.feeds = { 'https://a.test/a.ics': ics('A', ['a1', '20260611T090000Z', 'One']), 'https://b.test/b.ics': ics('B', ['b1', '20260611T100000Z', 'Two']) };
    fake.settings.calendarFeeds = [feed('feed_a', 'https://a.test/a.ics', 'A'), feed('feed_b', 'https://b.test/b.ics', 'B')];
    readFeeds();
    await refresh(true);
    fake.now += 60 * 60_000;
    const running = refresh(true);
    drop('feed_a');
    readFeeds();
    await running;
    expect(titles()).toEqual(['feed_b:Two']);
    // With no feed left on, nothing runs again to mend it.
    fake.now += 60 * 60_000;
    const last = refresh(true);
    drop('feed_b');
    readFeeds();
    await last;
    expect(titles()).toEqual([]);
  });
});

describe('addFeed and removeFeed', () => {
  it.each<[string, string | null, string]>([
    ['https://cal.test/a.ics', 'Holidays', 'Holidays'],
    ['  webcal://www.example.test/a.ics ', null, 'example.test'],
    ['not a link', null, 'Calendar'],
  ])('%j is named %j → %j', async (url, calendarName, name) => {
    fake.feeds[url.trim()] = ics(calendarName);
    const added = await addFeed(url);
    expect(added).toMatchObject({ url: url.trim(), name, enabled: true });
    expect(added.id).toMatch(/^feed_[0-9a-z]{8}[0-9a-z]+$/);
    expect(fake.settings.calendarFeeds).toEqual([added]);
  });

  it('a calendar named in 300,000 characters is named in the first 500, and dismissing its long event keeps the key as short', async () => {
    const long = 'N'.repeat(300_000);
    fake.feeds['https://long.test/a.ics'] = ics(long, ['l1', '20260611T090000Z', 'T'.repeat(300_000)]);
    const added = await addFeed('https://long.test/a.ics');
    expect(added.name).toBe('N'.repeat(500));
    renameFeed(added.id, long);
    expect(fake.settings.calendarFeeds[0]!.name).toHaveLength(500);
    readFeeds();
    await refresh(true);
    dismiss(calendarStore.getState().events[0]!);
    expect(fake.settings.calendarDismissed[0]!.id.length).toBeLessThan(600);
    expect(JSON.stringify(fake.settings).length).toBeLessThan(5_000);
  });

  it('a failed fetch or a body that is no calendar reaches the caller and adds nothing', async () => {
    await expect(addFeed('https://nowhere.test/x.ics')).rejects.toThrow('That calendar could not be fetched.');
    fake.feeds['https://page.test/'] = '<html></html>';
    await expect(addFeed('https://page.test/')).rejects.toThrow('Could not read this calendar');
    expect(fake.settings.calendarFeeds).toEqual([]);
  });

  it('removing a feed drops its events at once', async () => {
    fake.feeds = { 'https://a.test/a.ics': ics('A', ['a1', '20260611T090000Z', 'One']) };
    fake.settings.calendarFeeds = [feed('feed_a', 'https://a.test/a.ics', 'A')];
    readFeeds();
    await refresh(true);
    removeFeed('feed_a');
    expect([titles(), fake.settings.calendarFeeds]).toEqual([[], []]);
  });
});

describe('dismissals and what the lists show', () => {
  it('the same meeting in two calendars shows once; a dismissal hides it; old dismissals go at a refresh', async () => {
    const meeting: [string, string, string] = ['m', '20260611T090000Z', 'Planning '];
    fake.feeds = { 'https://a.test/': ics('A', meeting), 'https://b.test/': ics('B', ['other-uid', '20260611T090000Z', 'planning'], ['x', '20260612T090000Z', 'Lunch']) };
    fake.settings.calendarFeeds = [feed('feed_a', 'https://a.test/', 'A'), feed('feed_b', 'https://b.test/', 'B')];
    fake.settings.calendarDismissed = [
      { id: 'old', at: NOW - 32 * DAY },
      { id: 'young', at: NOW - 30 * DAY },
    ];
    readFeeds();
    await refresh(true);
    expect(fake.settings.calendarDismissed.map((d) => d.id)).toEqual(['young']);
    expect(visibleCalendarEvents(calendarStore.getState()).map((e) => e.title)).toEqual(['Planning', 'Lunch']);

    dismiss(calendarStore.getState().events[1]!);
    readFeeds();
    expect(fake.settings.calendarDismissed.map((d) => d.id)).toEqual(['young', `${Date.UTC(2026, 5, 11, 9)}|${Date.UTC(2026, 5, 11, 10)}|planning`]);
    expect(visibleCalendarEvents(calendarStore.getState()).map((e) => e.title)).toEqual(['Lunch']);
    calendarStore.setState({ showInLists: false });
    expect(visibleCalendarEvents(calendarStore.getState())).toEqual([]);
  });
});

describe('mirrors', () => {
  const mirror = (id: string, fields: Partial<CalendarMirror>): CalendarMirror =>
    ({ id, createdAt: 0, updatedAt: 0, deleted: false, deviceId: 'd', deviceName: 'Phone', name: id, color: '#112233', account: 'me', writtenAt: NOW - DAY, events: [], ...fields }) as CalendarMirror;
  const ev = (id: string, title: string, start: number) => ({ id, title, start, end: start + 3_600_000, allDay: false });

  it('lists fresh mirrors by device and name, leaves out stale, deleted and hidden ones, and shows a meeting once', () => {
    fake.mirrors = [
      mirror('mir_b', { name: 'Work', deviceName: 'Tablet', events: [ev('1', 'Review', NOW + DAY)] }),
      mirror('mir_a', { name: 'Home', events: [ev('1', 'Review', NOW + DAY), ev('2', 'Gym', NOW + 2 * DAY), { id: 'bad' }] }),
      mirror('mir_old', { writtenAt: NOW - 8 * DAY, events: [ev('1', 'Old', NOW)] }),
      mirror('mir_gone', { deleted: true, events: [ev('1', 'Gone', NOW)] }),
    ];
    rebuildMirrors();
    const state = calendarStore.getState();
    expect(state.mirrors.map(sourceLabel)).toEqual(['Home · Phone', 'Work · Tablet']);
    expect(state.events.map((e) => e.id)).toEqual(['mir_b:1', 'mir_a:2']);
    expect(sourceLabel(sourceOfEvent(state, state.events[1]!)!)).toBe('Home · Phone');
    setMirrorHidden('mir_b', true);
    expect(calendarStore.getState().events.map((e) => e.id)).toEqual(['mir_a:1', 'mir_a:2']);
    expect(readPref(DEVICE_PREFS.calendar)).toMatchObject({ hiddenMirrors: ['mir_b'] });
  });
});

describe('moving an older local copy into the settings', () => {
  it('moves valid feeds and young dismissals once, then takes them off the device', () => {
    writePref(DEVICE_PREFS.calendar, {
      showInLists: false,
      feeds: [{ id: 'f1', url: 'https://www.cal.test/x.ics', enabled: false }, { url: 'no id' }, { id: 'f2', url: 'https://b.test/', name: 'B', color: '#abcdef' }],
      dismissed: { k1: NOW - DAY, k2: 'when?', k3: NOW - 40 * DAY },
    });
    moveLocalCalendar();
    expect(fake.settings.calendarFeeds).toEqual([
      { id: 'f1', url: 'https://www.cal.test/x.ics', name: 'cal.test', color: null, enabled: false },
      { id: 'f2', url: 'https://b.test/', name: 'B', color: '#abcdef', enabled: true },
    ]);
    expect(fake.settings.calendarDismissed).toEqual([
      { id: 'k1', at: NOW - DAY },
      { id: 'k2', at: NOW },
    ]);
    expect(readPref(DEVICE_PREFS.calendar)).toEqual({ showInLists: false });
  });

  it('keeps the settings the account already has', () => {
    fake.settings.calendarFeeds = [feed('feed_x', 'https://x.test/', 'X')];
    writePref(DEVICE_PREFS.calendar, { feeds: [{ id: 'f1', url: 'https://a.test/' }] });
    moveLocalCalendar();
    expect(fake.settings.calendarFeeds.map((f) => f.id)).toEqual(['feed_x']);
    expect(readPref(DEVICE_PREFS.calendar)).toEqual({});
  });
});
