import { act } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { SETTINGS_ID, mergeSettings } from '../model';
import { setCalendarHost } from '../reminders';
import { store } from '../store';
import { ApiClient, authStore, memoryTokenStore, type Transport } from '../sync';
import { host, root, useReactHost } from '../../tests/kit/reactHost';
import { CalendarSourcesSettings } from './CalendarPage';

useReactHost();

const LINK = 'https://cal.example.test/team.ics';
const ICS = 'BEGIN:VCALENDAR\r\nX-WR-CALNAME:Team\r\nEND:VCALENDAR\r\n';
const LIMITS = { totalMs: 300, idleMs: 150, maxBytes: 64 * 1024 };

// A service that holds the request until the client lets go of it, as a stalled server does.
const hanging: Transport = (_url, init) => new Promise((_, reject) => init.signal?.addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError'))));
const answering: Transport = () => Promise.resolve(new Response(ICS, { headers: { 'content-type': 'text/calendar' } }));

function show(transport: { current: Transport }): void {
  const api = new ApiClient({
    baseUrl: 'https://service.test',
    tokens: memoryTokenStore({ accessToken: 'a', refreshToken: 'r', accessExpiresAt: Date.now() + 3_600_000 }),
    xhr: null,
    fetch: (url, init) => transport.current(url, init),
    limits: { feed: LIMITS },
  });
  setCalendarHost({
    fetchFeed: (url) => api.calendarFeed(url),
    signedIn: () => true,
    now: () => Date.now(),
    settings: () => mergeSettings(store.getState().settings.get(SETTINGS_ID)),
    updateSettings: (patch) => store.getState().updateSettings(patch),
    mirrors: () => store.getState().calendarMirrors.values(),
  });
  authStore.setState({ status: 'signed_in', user: { id: 'u1', email: 'ada@example.com', createdAt: 0 } as never });
  act(() => root.render(<CalendarSourcesSettings />));
}

const field = () => host.querySelector<HTMLInputElement>('input[aria-label="Calendar link (https or webcal)"]')!;
const addButton = () => [...host.querySelectorAll('button')].find((b) => b.textContent === 'Add' || b.textContent === 'Reading…')!;

afterEach(() => {
  authStore.setState({ status: 'signed_out', user: null });
  vi.restoreAllMocks();
});

describe('adding a calendar whose fetch never ends', () => {
  it('says it could not be fetched, keeps the link, and adds the calendar when tried again', async () => {
    const transport = { current: hanging };
    show(transport);
    await act(async () => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(field(), LINK);
      field().dispatchEvent(new Event('input', { bubbles: true }));
    });
    await act(async () => addButton().click());
    expect(addButton().textContent).toBe('Reading…');
    await vi.waitFor(() => expect(host.querySelector('[role="alert"]')?.textContent).toBe('No answer came in time, so it could not be fetched. Try again.'));
    expect(field().value).toBe(LINK);
    expect(addButton()).toMatchObject({ textContent: 'Add', disabled: false });

    transport.current = answering;
    await act(async () => addButton().click());
    await vi.waitFor(() => expect(mergeSettings(store.getState().settings.get(SETTINGS_ID)).calendarFeeds.map((f) => f.name)).toEqual(['Team']));
    expect(host.querySelector('[role="alert"]')).toBeNull();
  });
});
