import { act } from 'react';
import { beforeEach, expect, it } from 'vitest';
import { mergeSettings, type Settings } from '../model';
import { calendarStore, dismissKey, setCalendarHost, type CalendarEvent, type MirrorSource } from '../reminders';
import { keepOneDetail } from './calendarApp';
import { EventDetail, toggleEventSelection } from './EventRow';
import { uiStore } from './uiStore';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

const MIRROR: MirrorSource = { id: 'm1', kind: 'mirror', name: 'Family', color: '#22c55e', deviceId: 'd1', deviceName: 'Ada’s phone', account: 'a', writtenAt: 0 };
const LATER = Date.now() + 86_400_000;
const EVENT: CalendarEvent = {
  id: 'm1:e1',
  sourceId: 'm1',
  title: 'Dinner',
  start: LATER,
  end: LATER + 3_600_000,
  allDay: false,
  location: 'Harbour Inn',
  notes: null,
  url: 'http://example.test/dinner',
};
const KEY = dismissKey(EVENT);
let settings: Settings;

beforeEach(() => {
  settings = mergeSettings(undefined);
  setCalendarHost({
    fetchFeed: () => Promise.reject(new Error('offline')),
    signedIn: () => false,
    now: () => Date.now(),
    settings: () => settings,
    updateSettings: (patch) => {
      settings = { ...settings, ...patch };
      calendarStore.setState({ dismissed: Object.fromEntries(settings.calendarDismissed.map((d) => [d.id, d.at])) });
    },
    mirrors: () => [],
  });
  calendarStore.setState({ feeds: [], mirrors: [MIRROR], events: [EVENT], dismissed: {}, selectedEvent: KEY });
});

const buttons = () => [...host.querySelectorAll('button')].map((b) => b.getAttribute('aria-label') ?? b.textContent);

it('tells where a mirrored event comes from, dismisses it from the list and brings it back', async () => {
  await act(async () => root.render(<EventDetail eventKey={KEY} />));
  expect(host.textContent).toContain('Shared from Ada’s phone.');
  expect(buttons()).toEqual(['Close', 'Show Harbour Inn on a map', "Open the event's link", 'Dismiss from the list']);
  await act(async () => [...host.querySelectorAll('button')].find((b) => b.textContent === 'Dismiss from the list')!.click());
  // In the window the detail column closes; shown on its own, the panel tells what happened.
  expect(calendarStore.getState().selectedEvent).toBeNull();
  expect(host.textContent).toContain('Dismissed from the list. The calendar still shows it.');
  await act(async () => [...host.querySelectorAll('button')].find((b) => b.textContent === 'Show in the list again')!.click());
  expect(settings.calendarDismissed).toEqual([]);
});

it('says so when the event has gone from the calendar, and closing clears the selection', async () => {
  calendarStore.setState({ events: [] });
  await act(async () => root.render(<EventDetail eventKey={KEY} />));
  expect(host.textContent).toContain('That event is no longer in the calendar.');
  await act(async () => host.querySelector('button')!.click());
  expect(calendarStore.getState().selectedEvent).toBeNull();
});

it('the detail column holds a task or an event, never both, however each was picked', () => {
  const stop = keepOneDetail();
  try {
    uiStore.getState().selectTask('task1');
    expect([uiStore.getState().selectedTaskId, calendarStore.getState().selectedEvent]).toEqual(['task1', null]);
    toggleEventSelection(KEY);
    expect([uiStore.getState().selectedTaskId, calendarStore.getState().selectedEvent]).toEqual([null, KEY]);
    // A reminder's click selects the event straight in the calendar store.
    uiStore.getState().selectTask('task2');
    calendarStore.setState({ selectedEvent: KEY });
    expect([uiStore.getState().selectedTaskId, calendarStore.getState().selectedEvent]).toEqual([null, KEY]);
  } finally {
    stop();
  }
});
