import { act } from 'react';
import { afterEach, beforeAll, expect, it } from 'vitest';
import { applyDisplayPreferences, resetDisplayPreferences } from '../model';
import { store, whenHydrated } from '../store';
import { host, root, useReactHost } from '../../tests/kit/reactHost';
import { settingsOf } from './compute';
import { ReviewSettingsPage } from './ReviewSettingsPage';

useReactHost();

beforeAll(async () => {
  await whenHydrated();
  const { weeklyReview } = settingsOf({ settings: store.getState().settings });
  store.getState().updateSettings({ weeklyReview: { ...weeklyReview, enabled: true, weekday: 1, hour: 9, minute: 0 } });
});
afterEach(() => resetDisplayPreferences());

const timeField = () => host.querySelector<HTMLInputElement>('input[aria-label="Weekly review time"]')!;

it.each([
  ['12', '9:00 AM'],
  ['24', '09:00'],
])('the review time is written in the %s-hour clock of the sentence beside it', async (clock, shown) => {
  applyDisplayPreferences({ clock });
  await act(async () => root.render(<ReviewSettingsPage />));
  expect(timeField().value).toBe(shown);
  expect(host.textContent).toContain(shown);
});
