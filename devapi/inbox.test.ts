// Mail forwarded to the account's address, sealed by the stand-in on arrival and picked up by a
// device's store, as the program does after a sync says mail is waiting.
import { describe, expect, it } from 'vitest';
import { NOTES_MAX, SETTINGS_ID, mergeSettings, type Task } from '../web/model';
import { createShareKeys } from '../web/sharing';
import { INBOX_BODY_MAX, keptWithFiles, pickupInbox, type PickupDeps } from '../web/settings';
import { createVeskStore } from '../web/store';
import { ApiClient, generateEscrowKeyPair, memoryTokenStore } from '../web/sync';
import { createDevApi } from '.';
import { DATA_KEY } from './syncDevices';

const BASE = 'http://devapi.test';
const NOW = Date.UTC(2026, 2, 10, 12);
const PDF = Buffer.from('%PDF-1.4 minutes').toString('base64');

async function account() {
  let now = NOW;
  const devapi = createDevApi({ now: () => now });
  const calls: string[] = [];
  const client = new ApiClient({
    baseUrl: `${BASE}/`,
    tokens: memoryTokenStore(),
    onSignedOut: () => undefined,
    xhr: null,
    fetch: (url, init) => {
      const u = new URL(url);
      calls.push(`${init.method ?? 'GET'} ${u.pathname}${u.search}`);
      return devapi.transport(url, init);
    },
  });
  const { devCode } = await client.emailStart('ada@example.com');
  const user = (await client.emailVerify('ada@example.com', devCode!)).user;
  const { record, privateKey } = createShareKeys(DATA_KEY, NOW);
  await client.putShareKeys(record);
  const { address } = (await client.enableInbox()) as { address: string };
  const store = createVeskStore({ now: () => NOW });
  const mail = async (body: Record<string, unknown>) => {
    const r = await devapi.fetch(new Request(`${BASE}/__dev/inbox/receive`, { method: 'POST', body: JSON.stringify({ to: address, ...body }) }));
    return { status: r.status, ...((await r.json().catch(() => ({}))) as { id?: string; files?: string[] }) };
  };
  const raw = (id: string, envelope: unknown) => devapi.state.inbox[user.id]!.push({ id, envelope, files: [], receivedAt: NOW });
  const deps = (patch: Partial<PickupDeps> = {}): PickupDeps => ({ api: client, store, privateKey, now: () => NOW, ...patch });
  const deletes = () => calls.filter((c) => c.startsWith('DELETE /me/inbox/'));
  return { devapi, client, user, store, mail, raw, deps, deletes, calls, tick: (ms: number) => (now += ms) };
}

const live = (tasks: ReadonlyMap<string, Task>) => [...tasks.values()].filter((t) => !t.deleted);

describe('pickupInbox against the stand-in', () => {
  it('adds what opens, drops what does not with its files, clears what is already here, and skips bad ids', async () => {
    const a = await account();
    const errands = a.store.getState().addList('Errands');
    const work = a.store.getState().addList('Work');
    a.store.getState().addList('Secret', null, { deviceOnly: true });
    a.store.getState().updateSettings({ inboxListId: errands.id });

    const pdf = await a.mail({ subject: 'Fwd: Minutes !high', text: 'See attached.', from: 'bob@example.com', attachments: [{ name: 'minutes.pdf', type: 'application/pdf', data: PDF }] });
    const mum = await a.mail({ subject: 'Re: Fwd: call mum tomorrow', text: '' });
    const worky = await a.mail({ subject: 'Report ~Work', text: 'x' });
    // A device-only list named in the subject would refuse the mail's file: the task goes to the target list.
    const secret = await a.mail({ subject: 'Paint ~Secret', text: '', attachments: [{ name: 'p.png', type: 'image/png', data: PDF }] });
    const stranger = await a.mail({ subject: 'not for me', sealTo: generateEscrowKeyPair().publicKey, attachments: [{ name: 'x.pdf', type: 'application/pdf', data: PDF }] });
    a.raw('badEnvelope0000000001', { v: 1, key: 'nope', body: {} });
    a.raw('bad id!', {});
    const here = a.store.getState().addTask({ title: 'already here' })!;
    a.raw(here.id, {});

    const added: string[] = [];
    const counts = await pickupInbox(a.deps({ onAdded: (t) => void added.push(t.title) }));

    expect(counts).toEqual({ added: 4, undecryptable: 2, alreadyHere: 1, tooLarge: 0 });
    expect(added).toEqual(['Minutes', 'call mum', 'Report', 'Paint']);
    expect(a.deletes().sort()).toEqual(
      [
        `DELETE /me/inbox/${here.id}`,
        `DELETE /me/inbox/${stranger.id}?files=drop`,
        'DELETE /me/inbox/badEnvelope0000000001?files=drop',
        `DELETE /me/inbox/${pdf.id}`,
        `DELETE /me/inbox/${mum.id}`,
        `DELETE /me/inbox/${worky.id}`,
        `DELETE /me/inbox/${secret.id}`,
      ].sort(),
    );
    // Only the bad id stays: it can never become a task.
    expect(a.devapi.state.inbox[a.user.id]!.map((m) => m.id)).toEqual(['bad id!']);

    const byTitle = new Map(live(a.store.getState().tasks).map((t) => [t.title, t]));
    const minutes = byTitle.get('Minutes')!;
    expect(minutes).toMatchObject({ id: pdf.id, listId: errands.id, priority: 3, notes: 'From: bob@example.com\n\nSee attached.' });
    expect(minutes.attachments).toEqual([expect.objectContaining({ id: pdf.files![0], name: 'minutes.pdf', type: 'application/pdf', addedAt: NOW })]);
    expect(byTitle.get('call mum')).toMatchObject({ id: mum.id, listId: errands.id, notes: '', due: { date: '2026-03-11', time: null } });
    expect(byTitle.get('Report')!.listId).toBe(work.id);
    expect(byTitle.get('Paint')).toMatchObject({ listId: errands.id, attachments: [expect.objectContaining({ name: 'p.png' })] });
    // The added mails' files now belong to their tasks; the unreadable mail's went with it.
    expect(Object.keys(a.devapi.state.files).sort()).toEqual([...pdf.files!, ...secret.files!].sort());
    expect(mergeSettings(a.store.getState().settings.get(SETTINGS_ID)).inboxListId).toBe(errands.id);
  });

  it('keeps the mail on the service until its task is kept, also when found here already, and clears it once it is', async () => {
    const a = await account();
    const sent = await a.mail({ subject: 'water plants' });
    const asked: string[][] = [];
    const kept = (answer: boolean) => (ids: readonly string[]) => (asked.push([...ids]), Promise.resolve(answer));
    expect(await pickupInbox(a.deps({ kept: kept(false) }))).toEqual({ added: 1, undecryptable: 0, alreadyHere: 0, tooLarge: 0 });
    expect(await pickupInbox(a.deps({ kept: kept(false) }))).toEqual({ added: 0, undecryptable: 0, alreadyHere: 1, tooLarge: 0 });
    expect(a.deletes()).toEqual([]);
    expect(await pickupInbox(a.deps({ kept: kept(true) }))).toEqual({ added: 0, undecryptable: 0, alreadyHere: 1, tooLarge: 0 });
    expect(asked).toEqual([[sent.id], [sent.id], [sent.id]]);
    expect(a.deletes()).toEqual([`DELETE /me/inbox/${sent.id}`]);
    expect(live(a.store.getState().tasks).map((t) => t.title)).toEqual(['water plants']);
  });

  it('a mail too long for a task becomes one, cut and saying so, with its PDF kept, and leaves the service once kept', async () => {
    const a = await account();
    const note = 'This e-mail was longer than a task holds; what did not fit was cut.';
    const subject = await a.mail({ subject: 'S'.repeat(1024 * 1024), text: 'short' });
    const body = await a.mail({ subject: 'Big body', text: 'B'.repeat(5 * 1024 * 1024) });
    const withPdf = await a.mail({ subject: 'Report', text: 'R'.repeat(300 * 1024), attachments: [{ name: 'report.pdf', type: 'application/pdf', data: PDF }] });
    const stored = new Map<string, Task>();
    const kept = (ids: readonly string[]) => {
      for (const id of ids) stored.set(id, a.store.getState().tasks.get(id)!);
      return Promise.resolve(true);
    };

    expect(await pickupInbox(a.deps({ kept }))).toEqual({ added: 3, undecryptable: 0, alreadyHere: 0, tooLarge: 0 });

    const tasks = new Map(live(a.store.getState().tasks).map((t) => [t.id, t]));
    expect(tasks.get(subject.id!)!.title).toBe('S'.repeat(500));
    expect(tasks.get(subject.id!)!.notes).toBe(`short\n\n${note}`);
    for (const id of [body.id!, withPdf.id!]) {
      expect(tasks.get(id)!.notes.endsWith(`\n\n${note}`)).toBe(true);
      expect(tasks.get(id)!.notes.length).toBeLessThanOrEqual(NOTES_MAX);
    }
    expect(tasks.get(withPdf.id!)!.attachments).toEqual([expect.objectContaining({ id: withPdf.files![0], name: 'report.pdf' })]);
    // Each mail left only once its task was kept, its PDF staying for the task.
    expect(a.deletes().sort()).toEqual([subject.id, body.id, withPdf.id].map((id) => `DELETE /me/inbox/${id}`).sort());
    expect([...stored.keys()].sort()).toEqual([subject.id, body.id, withPdf.id].sort());
    expect(a.devapi.state.files[withPdf.files![0]!]).toBeDefined();
    expect(a.devapi.state.inbox[a.user.id]).toEqual([]);
  }, 60_000);

  it('a mail larger than a device opens stays on the service and is told, not dropped as unreadable', async () => {
    const a = await account();
    // As large as the service could ever hand out; handed over as the client would, without the stand-in's JSON.
    const huge = 'hugeMail0000000000001';
    const envelope = {
      v: 1,
      key: { v: 1, iv: 'A'.repeat(16), ct: 'A'.repeat(64), epk: 'A'.repeat(43), kid: 'k' },
      body: { v: 1, iv: 'A'.repeat(16), ct: 'A'.repeat(Math.ceil((INBOX_BODY_MAX * 4) / 3) + 8) },
    };
    const deleted: string[] = [];
    const api = { inbox: () => Promise.resolve({ messages: [{ id: huge, envelope }] }), deleteInbox: (id: string) => (deleted.push(id), Promise.resolve()) };
    const told: [string, number][] = [];
    expect(await pickupInbox(a.deps({ api, onTooLarge: (id, bytes) => void told.push([id, bytes]) }))).toEqual({ added: 0, undecryptable: 0, alreadyHere: 0, tooLarge: 1 });
    expect(told).toEqual([[huge, expect.any(Number)]]);
    expect(told[0]![1]).toBeGreaterThan(INBOX_BODY_MAX);
    expect(deleted).toEqual([]);
  });

  it('keptWithFiles: a task read back without a file it has here is not kept', () => {
    const file = { id: 'file0000000000000001', key: 'k', name: 'a.pdf', size: 1, type: 'application/pdf', addedAt: 1 };
    const here = new Map([['t1', { id: 't1', attachments: [file] } as unknown as Task]]);
    expect(keptWithFiles(['t1'], here, new Map([['t1', { id: 't1', attachments: [file] } as unknown as Task]]))).toBe(true);
    expect(keptWithFiles(['t1'], here, new Map([['t1', { id: 't1', attachments: [] } as unknown as Task]]))).toBe(false);
    expect(keptWithFiles(['t1'], here, new Map())).toBe(false);
  });

  it('runs once at a time: a second call while one runs gets the running one', async () => {
    const a = await account();
    await a.mail({ subject: 'one' });
    const first = pickupInbox(a.deps());
    expect(pickupInbox(a.deps())).toBe(first);
    await first;
    expect(live(a.store.getState().tasks)).toHaveLength(1);
  });

  it('the address takes 100 mails a day and forgets mail after 30 days, with its files', async () => {
    const a = await account();
    const old = await a.mail({ subject: 'old', attachments: [{ name: 'a.pdf', type: 'application/pdf', data: PDF }] });
    for (let i = 1; i < 100; i++) expect((await a.mail({ subject: `m${i}` })).status).toBe(201);
    expect(await a.mail({ subject: 'one too many' })).toMatchObject({ status: 429 });
    expect((await a.mail({ subject: 'nobody', to: 'nobody@in.quorvane.test' })).status).toBe(404);
    a.tick(30 * 86_400_000 + 1);
    const fresh = await a.mail({ subject: 'fresh' });
    expect(fresh.status).toBe(201);
    expect(a.devapi.state.inbox[a.user.id]!.map((m) => m.id)).toEqual([fresh.id]);
    expect(a.devapi.state.files[old.files![0]!]).toBeUndefined();
  });
});
