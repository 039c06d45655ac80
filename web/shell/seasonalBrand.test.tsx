import { act } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { whenHydrated } from '../store';
import { offerSeasonalReplay, Sidebar, uiStore } from '.';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

afterEach(() => {
  vi.useRealTimers();
  offerSeasonalReplay(null);
  uiStore.setState({ seasonal: true });
});

const brandButton = () => host.querySelector<HTMLButtonElement>('.sidebar__brand button.sidebar__replay');

describe('the brand while a seasonal show is in force', () => {
  it.each<[string, string, boolean, boolean, string | null]>([
    // name, local date, seasonal effects on, reduced motion, the button's name
    ['snow in December', '2026-12-15T10:00:00', true, false, 'Let it snow again'],
    ['fireworks at New Year', '2027-01-01T00:30:00', true, false, 'Fireworks again'],
    ['out of season', '2026-07-15T10:00:00', true, false, null],
    ['effects switched off', '2026-12-15T10:00:00', false, false, null],
    ['reduced motion', '2026-12-15T10:00:00', true, true, null],
  ])('%s', async (_name, date, seasonal, reduced, name) => {
    await whenHydrated();
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(date));
    vi.stubGlobal('matchMedia', (query: string) => ({ matches: reduced && query.includes('reduce'), media: query, addEventListener() {}, removeEventListener() {} }));
    const replay = vi.fn();
    offerSeasonalReplay(replay);
    uiStore.setState({ seasonal });
    await act(async () => root.render(<Sidebar pages={{ has: () => true }} />));
    const button = brandButton();
    expect(button?.getAttribute('aria-label') ?? null).toBe(name);
    expect(host.querySelector('.sidebar__name')?.textContent).toBe('Quorvane');
    if (button) {
      await act(async () => button.click());
      expect(replay).toHaveBeenCalledOnce();
    }
    vi.unstubAllGlobals();
  });
});
