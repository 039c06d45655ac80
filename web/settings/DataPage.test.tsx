import { act } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { host, root, useReactHost } from '../../tests/kit/reactHost';
import { authStore } from '../sync';
import { DataPage } from './DataPage';

const mode = vi.hoisted(() => ({ value: 'on' }));
vi.mock('../atrest', async (original) => {
  const real = await original<typeof import('../atrest')>();
  // The note's own rule (the mode "on" and nobody signed in) is the at-rest layer's; here the page is
  // tested to carry it, with the mode set as the start-up would.
  return {
    ...real,
    atRestExportNote: (signedIn: boolean) => (mode.value === 'on' && !signedIn ? 'Exports are not encrypted: keep the files somewhere safe, or delete them once you no longer need them.' : null),
  };
});

useReactHost();

afterEach(() => act(() => authStore.setState({ status: 'loading', user: null })));

const NOTE = 'Exports are not encrypted: keep the files somewhere safe, or delete them once you no longer need them.';

describe('the data page', () => {
  it.each([
    ['encrypted here, nobody signed in', 'on', 'signed_out', true],
    ['encrypted here, signed in', 'on', 'signed_in', false],
    ['not encrypted here', 'no-keychain', 'signed_out', false],
  ] as const)('%s: the export note shows %s', (_name, atRest, status, shown) => {
    mode.value = atRest;
    act(() => authStore.setState({ status, user: status === 'signed_in' ? { id: 'u1', email: 'a@example.com', createdAt: 1 } : null }));
    act(() => root.render(<DataPage />));
    expect(host.textContent?.includes(NOTE)).toBe(shown);
  });
});
