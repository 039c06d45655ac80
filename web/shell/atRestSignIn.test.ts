// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { offerAtRestSignIn, openAccountOnAtRestRequest, type AtRestSignInHooks } from './atRestSignIn';

type Status = ReturnType<AtRestSignInHooks['sessionStatus']>;

function fakeHooks(o: { request?: boolean; offer?: boolean[]; status?: Status } = {}) {
  const answers = [...(o.offer ?? [true])];
  const listeners = new Set<() => void>();
  const h = {
    request: o.request ?? false,
    status: o.status ?? ('signed_out' as Status),
    open: false,
    shown: null as (() => void) | null,
    opened: 0,
    asked: 0,
    change(patch: { status?: Status; open?: boolean }) {
      Object.assign(h, patch);
      for (const l of listeners) l();
    },
  };
  const hooks: AtRestSignInHooks = {
    takeRequest: () => {
      const asked = h.request;
      h.request = false;
      return asked;
    },
    shouldOffer: async () => (h.asked++, answers.length > 1 ? answers.shift()! : answers[0]!),
    showOffer: (signIn) => void (h.shown ??= signIn),
    hideOffer: () => void (h.shown = null),
    sessionStatus: () => h.status,
    settingsOpen: () => h.open,
    openAccount: () => {
      h.opened++;
      h.change({ open: true });
    },
    subscribe: (l) => (listeners.add(l), () => listeners.delete(l)),
  };
  return { h, hooks };
}

const settled = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('the sign-in request after the missing-key screen', () => {
  it.each<[boolean, Status, boolean]>([
    [true, 'signed_out', true],
    [true, 'loading', true],
    [true, 'signed_in', false],
    [false, 'signed_out', false],
  ])('asked %s while %s: opens the account page %s', (request, status, opens) => {
    const { h, hooks } = fakeHooks({ request, status });
    openAccountOnAtRestRequest(hooks);
    expect([h.opened, h.request]).toEqual([opens ? 1 : 0, false]);
  });
});

describe('the sign-in offer', () => {
  it('follows the session and the settings dialog, and its button opens the account page', async () => {
    const { h, hooks } = fakeHooks();
    const stop = await offerAtRestSignIn(hooks);
    expect(h.shown).not.toBeNull();
    const steps: [{ status?: Status; open?: boolean }, boolean][] = [
      [{ open: true }, false],
      [{ open: false }, true],
      [{ status: 'signed_in' }, false],
      [{ status: 'signed_out' }, true],
    ];
    for (const [change, shown] of steps) {
      h.change(change);
      await settled();
      expect(h.shown !== null, JSON.stringify(change)).toBe(shown);
    }
    h.shown!();
    expect([h.opened, h.open]).toEqual([1, true]);
    await settled();
    expect(h.shown).toBeNull();
    stop();
    h.change({ open: false });
    await settled();
    expect(h.shown).toBeNull();
  });

  it.each<[string, Status, boolean[], boolean]>([
    ['nothing can be brought back', 'signed_out', [false], false],
    ['someone is signed in', 'signed_in', [true], false],
  ])('never shows when %s', async (_name, status, offer, shown) => {
    const { h, hooks } = fakeHooks({ status, offer });
    await offerAtRestSignIn(hooks);
    expect(h.shown !== null).toBe(shown);
  });

  it('asks again before showing once more, so "Start fresh" on the offer keeps it away', async () => {
    const { h, hooks } = fakeHooks({ offer: [true, false] });
    await offerAtRestSignIn(hooks);
    expect(h.shown).not.toBeNull();
    h.change({ open: true });
    h.change({ open: false });
    await settled();
    expect([h.shown, h.asked]).toEqual([null, 2]);
  });
});
