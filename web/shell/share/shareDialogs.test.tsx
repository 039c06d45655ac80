import { act } from 'react';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { sharesStore, type KeyWarning, type Share, type ShareMember } from '../../sharing';
import { store, whenHydrated } from '../../store';
import { authStore, keyStore } from '../../sync';
import { host, root, useReactHost } from '../../../tests/kit/reactHost';
import { uiStore } from '../uiStore';
import { ListActivityButton } from './ListActivityDialog';
import { ShareDialog } from './ShareDialog';
import { ShareInvitesNote } from './ShareInvitesNote';

useReactHost();

beforeAll(async () => {
  await whenHydrated();
  // happy-dom's dialog element has no modal methods.
  HTMLDialogElement.prototype.showModal ??= function (this: HTMLDialogElement) {
    this.open = true;
  };
  HTMLDialogElement.prototype.close ??= function (this: HTMLDialogElement) {
    this.open = false;
  };
});

const KEY_A = 'A'.repeat(43);
const KEY_B = 'B'.repeat(43);

function member(fields: Partial<ShareMember> & Pick<ShareMember, 'email'>): ShareMember {
  return { userId: undefined, name: null, avatarUrl: null, role: 'editor', status: 'active', acceptedAt: 1, publicKey: KEY_B, ...fields };
}

function share(id: string, fields: Partial<Share> = {}): Share {
  return {
    id,
    role: 'owner',
    status: 'active',
    ownerId: 'u_ann',
    ownerName: 'Ann',
    ownerEmail: 'ann@example.com',
    ownerAvatarUrl: null,
    title: 'Groceries',
    kind: null,
    keyVersion: 1,
    members: [
      member({ userId: 'u_bob', email: 'bob@example.com', name: 'Bob' }),
      member({ email: 'cy@example.com', status: 'invited', acceptedAt: null, publicKey: null }),
      member({ userId: 'u_dee', email: 'dee@example.com', status: 'pending_key', publicKey: null }),
    ],
    wrappedKeys: [],
    pendingKeys: [],
    ...fields,
  };
}

/** A shared list in the store under its share's id, and the dialog opened on it. */
async function openOn(s: Share, me: string): Promise<void> {
  const list = store.getState().addList('Groceries')!;
  store.getState().shareList(list.id, s.id);
  await act(async () => {
    authStore.setState({ status: 'signed_in', user: { id: me, email: `${me}@example.com`, createdAt: 1 } });
    keyStore.setState({ status: 'unlocked', shareKeys: { publicKey: KEY_A } });
    sharesStore.setState({ shares: [s], keyed: [s.id], loaded: true });
    uiStore.getState().openShare(s.id);
    root.render(<ShareDialog />);
  });
}

const buttons = () => [...host.querySelectorAll('button')].map((b) => b.getAttribute('aria-label') ?? b.textContent);
const selects = () => [...host.querySelectorAll('select')].map((s) => s.getAttribute('aria-label'));

afterEach(() =>
  act(() => {
    uiStore.getState().openShare(null);
    sharesStore.setState({ shares: [], keyed: [], warnings: [], error: null, busy: false });
    authStore.setState({ status: 'loading', user: null });
    keyStore.setState({ status: 'none', shareKeys: null });
    store.getState().setCurrentUserId(null);
  }),
);

describe('the share dialog', () => {
  it('lets the owner change roles, remove, invite and stop sharing, and tells each member’s state', async () => {
    const warning: KeyWarning = { shareId: 'shareOwned00000000001', userId: 'u_bob', email: 'bob@example.com', name: 'Bob', publicKey: KEY_B, fingerprint: 'ABCD-EFGH-JKLM-NPQR' };
    const elsewhere: KeyWarning = { ...warning, shareId: 'shareOther00000000001', fingerprint: 'ZZZZ-ZZZZ-ZZZZ-ZZZZ' };
    await openOn(share('shareOwned00000000001'), 'u_ann');
    await act(async () => sharesStore.setState({ warnings: [warning, elsewhere] }));

    expect(host.querySelector('dialog')?.getAttribute('aria-label')).toBe('Sharing “Groceries”');
    // The invitee without an account has no role to change, only an invitation to withdraw.
    expect(selects()).toEqual(['What Bob may do', 'What dee@example.com may do', 'Role']);
    expect(buttons()).toEqual(expect.arrayContaining(['Remove Bob', 'Remove cy@example.com', 'Remove dee@example.com', 'Invite', 'Stop sharing', 'Done', 'It’s them']));
    expect(buttons()).not.toContain('Leave this list');
    const text = host.textContent!;
    expect(text).toContain('Ann (you)');
    expect(text).toContain('Invited');
    expect(text).toContain('Waiting for key');
    expect(text).toContain('They have not opened the app since joining');
    expect(text).toContain('ABCD-EFGH-JKLM-NPQR');
    expect(text).not.toContain('ZZZZ-ZZZZ-ZZZZ-ZZZZ');
    expect(text).toMatch(/Your sharing key: [A-Z2-9]{4}-[A-Z2-9]{4}-[A-Z2-9]{4}-[A-Z2-9]{4}/);
  });

  it('offers a member only to leave', async () => {
    await openOn(share('shareJoined0000000001', { role: 'editor' }), 'u_bob');
    expect(selects()).toEqual([]);
    expect(buttons()).toEqual(expect.arrayContaining(['Leave this list', 'Done']));
    expect(buttons().filter((b) => b?.startsWith('Remove') || b === 'Invite' || b === 'Stop sharing')).toEqual([]);
    expect(host.textContent).toContain('Bob (you)');
    expect(host.textContent).not.toContain('Your sharing key');
  });

  it('shares a private list only with the key store unlocked, and sends a signed-out person to sign in', async () => {
    const list = store.getState().addList('Books')!;
    await act(async () => {
      authStore.setState({ status: 'signed_in', user: { id: 'u_ann', email: 'ann@example.com', createdAt: 1 } });
      keyStore.setState({ status: 'locked' });
      uiStore.getState().openShare(list.id);
      root.render(<ShareDialog />);
    });
    const shareButton = () => [...host.querySelectorAll<HTMLButtonElement>('button')].find((b) => b.textContent === 'Share this list')!;
    expect(shareButton().disabled).toBe(true);

    await act(async () => authStore.setState({ status: 'signed_out', user: null }));
    expect(shareButton().disabled).toBe(false);
    await act(async () => shareButton().click());
    expect(uiStore.getState()).toMatchObject({ settingsOpen: true, settingsTab: 'account', shareListId: null });
  });
});

describe('the sidebar’s invitations', () => {
  it('asks about invitations and tells of joined lists still waiting for their key', async () => {
    await act(async () => {
      sharesStore.setState({
        shares: [share('shareInvited000000001', { role: 'editor', status: 'invited' }), share('shareWaiting000000001', { role: 'viewer', status: 'pending_key', title: 'Trip', kind: 'bucket' })],
      });
      root.render(<ShareInvitesNote />);
    });
    expect(host.textContent).toContain('You joined the bucket-list item “Trip”. Waiting for Ann’s program to hand over its key.');
    expect(host.textContent).toContain('Ann invited you to “Groceries”.');
    expect(buttons()).toEqual(['Accept', 'Decline']);

    await act(async () => sharesStore.setState({ shares: [share('shareOwned00000000001')] }));
    expect(host.innerHTML).toBe('');
  });
});

describe('the activity button', () => {
  it('counts entries new to the reader, and reads "99+" past 99', async () => {
    const list = store.getState().addList('Club')!;
    const shareId = store.getState().shareList(list.id, 'shareClub00000000001')!;
    const shared = store.getState().lists.get(shareId)!;
    await act(async () => {
      store.getState().setCurrentUserId('u_me');
      uiStore.getState().markListSeen(shareId);
      root.render(<ListActivityButton list={shared} />);
    });
    const label = () => host.querySelector('button')!.getAttribute('aria-label');
    expect(label()).toBe('Activity');

    const later = Date.now() + 60_000;
    await act(async () => {
      for (let i = 0; i < 100; i++) store.getState().logShareEvent(shareId, 'member.joined', { id: `actJoin${i}`, title: `m${i}`, detail: `u_m${i}`, at: later + i });
    });
    expect(label()).toBe('Activity, 99+ new');
    expect(host.textContent).toBe('99+');
  });
});
