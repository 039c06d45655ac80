import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ConfirmDialog, uiStore } from '../shell';
import { store } from '../store';
import { api, authStore, keyStore, resetKeys } from '../sync';
import { host, root, useReactHost } from '../../tests/kit/reactHost';
import { InboxCard } from './InboxCard';

useReactHost();

const ADDRESS = 'abc@in.quorvane.test';

function show(address: string | null, keys: 'unlocked' | 'locked' = 'unlocked'): void {
  authStore.setState({ status: 'signed_in', user: { id: 'u1', email: 'ada@example.com', createdAt: 0, inboxAddress: address } as never });
  keyStore.setState({ status: keys });
  act(() =>
    root.render(
      <>
        <InboxCard />
        <ConfirmDialog />
      </>,
    ),
  );
}

const button = (name: string) => [...host.querySelectorAll('button')].find((b) => b.textContent === name);

beforeEach(() => {
  // The card refreshes the user record when shown; here the record stays as set.
  vi.spyOn(api, 'me').mockImplementation(() => Promise.resolve(authStore.getState().user as never));
});

afterEach(() => {
  resetKeys();
  authStore.setState({ status: 'signed_out', user: null });
  vi.restoreAllMocks();
});

describe('the inbox card', () => {
  it('is not shown signed out', () => {
    act(() => root.render(<InboxCard />));
    expect(host.textContent).toBe('');
  });

  it('asks for the keys before turning on, and posts nothing without them', async () => {
    const enable = vi.spyOn(api, 'enableInbox');
    show(null, 'locked');
    await act(async () => button('Turn on')!.click());
    expect(uiStore.getState().toast?.text).toBe('Unlock your encryption key on this device first.');
    expect(enable).not.toHaveBeenCalled();
  });

  it('offers only lists mailed tasks can land in, and stores the inbox as none', () => {
    const s = store.getState();
    const home = s.addList('Home');
    s.addList('Phone only', null, { deviceOnly: true });
    s.deleteList(s.addList('Gone').id);
    const shared = s.addList('Family');
    s.updateList(shared.id, { shareId: 'share1' } as never);
    show(ADDRESS);
    expect(host.querySelector('code')?.textContent).toBe(ADDRESS);
    const select = host.querySelector('select')!;
    expect([...select.options].map((o) => o.textContent)).toEqual(['Inbox', 'Home']);
    act(() => {
      select.value = home.id;
      select.dispatchEvent(new Event('change', { bubbles: true }));
    });
    expect(select.value).toBe(home.id);
    act(() => {
      select.value = '';
      select.dispatchEvent(new Event('change', { bubbles: true }));
    });
    expect(select.value).toBe('');
  });

  it('counts no waiting mail when that fails, and says a turn-off failed without the service saying why', async () => {
    vi.spyOn(api, 'inbox').mockRejectedValue(new Error('offline'));
    vi.spyOn(api, 'disableInbox').mockRejectedValue(new Error(''));
    show(ADDRESS);
    act(() => button('Turn off')!.click());
    // No mail could be counted: the plain question.
    await vi.waitFor(() => expect(document.body.textContent).toContain('Mail sent to the address will no longer arrive.'));
    const dialog = document.querySelector('dialog.dialog--confirm')!;
    await act(async () => [...dialog.querySelectorAll('button')].find((b) => b.textContent === 'Turn off')!.click());
    await vi.waitFor(() => expect(uiStore.getState().toast?.text).toBe('That did not work. Try again later.'));
  });
});
