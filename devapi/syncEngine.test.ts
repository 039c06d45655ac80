import { describe, expect, it } from 'vitest';
import { CHANGE_KINDS, KINDS_BEFORE_1_4_2 } from '../web/model';
import type { Recurrence } from '../web/model';
import { PAGE_SPACING_MS, TRAY_MAX_INTERVAL_MS, createShareCipher } from '../web/sync';
import type { SyncRequest, SyncResponse } from '../web/sync';
import { addDevice, settle, syncOnce, viewOf, world } from './syncDevices';
import type { Transport } from './syncDevices';

const DAILY: Recurrence = { freq: 'daily', interval: 1 };

const uploaded = (r: SyncRequest) => CHANGE_KINDS.reduce((n, k) => n + r.changes[k].length, 0);

describe('an exchange', () => {
  it('downloads before it uploads, so merges happen before the upload', async () => {
    const w = world();
    const a = await addDevice(w);
    const b = await addDevice(w);
    const shared = a.store.getState().addTask({ title: 'plan' })!;
    await syncOnce(a);
    await syncOnce(b);
    a.store.getState().updateTask(shared.id, { title: 'plan trip' });
    await syncOnce(a);
    b.store.getState().updateTask(shared.id, { notes: 'book hotel' });
    b.sent.length = 0;
    await syncOnce(b);
    expect(uploaded(b.sent[0]!)).toBe(0);
    expect(b.sent.slice(1).some((r) => uploaded(r) > 0)).toBe(true);
    expect(await settle(w)).toBeGreaterThan(0);
    expect(a.store.getState().tasks.get(shared.id)).toMatchObject({ title: 'plan trip', notes: 'book hotel' });
  });

  it('uploads 600 records in batches of at most 250, spaced from the start of the previous one', async () => {
    const w = world();
    const a = await addDevice(w);
    await syncOnce(a);
    const starts: number[] = [];
    const inner = a.client;
    const sync = inner.sync.bind(inner);
    inner.sync = (req) => (starts.push(w.clock.now()), sync(req));
    a.store.getState().addTasks(Array.from({ length: 600 }, (_, i) => ({ title: `t${i}` })));
    a.sent.length = 0;
    await syncOnce(a);
    const sizes = a.sent.map(uploaded).filter((n) => n > 0);
    expect(sizes.reduce((x, y) => x + y, 0)).toBeGreaterThanOrEqual(600);
    expect(Math.max(...sizes)).toBeLessThanOrEqual(250);
    const uploadStarts = starts.filter((_, i) => uploaded(a.sent[i]!) > 0);
    for (let i = 1; i < uploadStarts.length; i++) expect(uploadStarts[i]! - uploadStarts[i - 1]!).toBeGreaterThanOrEqual(PAGE_SPACING_MS);
    expect(a.store.getState().dirty.size).toBe(0);
  });

  it.each([
    [4_000, 0],
    [6_000, 6_000],
    [-7_000, -7_000],
  ])('takes a service clock %i ms off as an offset of about %i', async (skew, offset) => {
    const w = world();
    w.devapi.settings.clockSkewMs = skew;
    const a = await addDevice(w);
    await syncOnce(a);
    expect(Math.abs(a.store.getState().clockOffset - offset)).toBeLessThan(50);
  });

  it('restarts from the beginning once for a store that knows only the older kinds', async () => {
    const w = world();
    const a = await addDevice(w);
    a.store.getState().addTask({ title: 'x' });
    await syncOnce(a);
    a.store.setState({ kindsKnown: [...KINDS_BEFORE_1_4_2] });
    a.sent.length = 0;
    await syncOnce(a);
    expect(a.sent[0]!.cursor).toBe(0);
    expect(a.store.getState().kindsKnown).toEqual([...CHANGE_KINDS]);
    a.sent.length = 0;
    await syncOnce(a);
    expect(a.sent[0]!.cursor).toBeGreaterThan(0);
  });
});

describe('records that fail the upload checks', () => {
  it('are kept back and dirty, reported, and never cleared by the batch around them', async () => {
    const w = world();
    const a = await addDevice(w);
    const b = await addDevice(w);
    const s = a.store.getState();
    const fine = s.addTask({ title: 'fine' })!;
    const huge = s.addTask({ title: 'huge' })!;
    // Editing keeps notes short; a record this size can only come from elsewhere, e.g. an older copy.
    const tasks = new Map(a.store.getState().tasks).set(huge.id, { ...huge, notes: 'x'.repeat(300_000) });
    a.store.setState({ tasks });
    const also = s.addTask({ title: 'also fine' })!;
    // Both came from an import; only the one the service took loses its mark.
    a.store.setState({
      imported: new Map([
        [fine.id, true],
        [huge.id, true],
      ]),
    });
    expect(await syncOnce(a)).toBe('idle');
    expect(a.sent.flatMap((r) => r.imported ?? [])).toEqual([fine.id]);
    expect([...a.store.getState().imported.keys()]).toEqual([huge.id]);
    const dirty = [...a.store.getState().dirty.keys()];
    expect(dirty).toEqual([`tasks:${huge.id}`]);
    expect(a.statuses.at(-1)!.rejected).toEqual([`tasks:${huge.id}`]);
    expect(a.statuses.at(-1)!.error).toContain(huge.id);
    expect(a.sent.length).toBeLessThan(5);
    await syncOnce(b);
    expect([...b.store.getState().tasks.keys()].sort()).toEqual([fine.id, also.id].sort());
    // Once it fits, it goes.
    a.store.getState().updateTask(huge.id, { notes: 'short now' });
    await settle(w);
    expect(b.store.getState().tasks.get(huge.id)?.notes).toBe('short now');
  });
});

describe('records that do not open', () => {
  /** Flips one character inside every sealed record of the next `answers` answers. */
  function flipping(answers: number) {
    const left = { answers };
    const wrap =
      (next: Transport): Transport =>
      async (url, init) => {
        const response = await next(url, init);
        if (left.answers <= 0 || new URL(url).pathname !== '/sync') return response;
        left.answers--;
        const body = (await response.json()) as SyncResponse;
        for (const kind of CHANGE_KINDS) {
          for (const record of body.changes?.[kind] ?? []) {
            const ct = record.enc.ct;
            record.enc = { ...record.enc, ct: (ct[0] === 'A' ? 'B' : 'A') + ct.slice(1) };
          }
        }
        return new Response(JSON.stringify(body), { status: response.status, headers: response.headers });
      };
    return wrap;
  }

  it('are never stepped over: the cursor waits, the count is reported, and an honest answer brings them', async () => {
    const w = world(flipping(0));
    const a = await addDevice(w);
    const first = a.store.getState().addTask({ title: 'first' })!;
    const second = a.store.getState().addTask({ title: 'second' })!;
    await syncOnce(a);
    w.wrap = flipping(2);
    const bent = await addDevice(w);
    for (let pass = 0; pass < 2; pass++) {
      expect(await syncOnce(bent)).toBe('idle');
      expect(bent.store.getState().cursor).toBe(0);
      expect(bent.store.getState().tasks.size).toBe(0);
      expect(bent.statuses.at(-1)).toMatchObject({ undecryptable: 2, error: '2 items could not be decrypted. Sync will ask for them again.' });
    }
    expect(await syncOnce(bent)).toBe('idle');
    expect(bent.statuses.at(-1)).toMatchObject({ undecryptable: 0 });
    expect(bent.statuses.at(-1)!.error).toBeUndefined();
    expect(viewOf(bent.store)).toEqual(viewOf(a.store));
    expect([...bent.store.getState().tasks.keys()].sort()).toEqual([first.id, second.id].sort());
    expect(bent.store.getState().cursor).toBe(w.devapi.state.scopes[`u:${Object.keys(w.devapi.state.users)[0]!}`]!.seq);
  });

  it('during a resync are not taken for gone', async () => {
    const w = world();
    const a = await addDevice(w);
    const kept = a.store.getState().addTask({ title: 'kept' })!;
    await syncOnce(a);
    const cursor = a.store.getState().cursor;
    w.devapi.settings.forceResync.push(`u:${Object.keys(w.devapi.state.users)[0]!}`);
    w.wrap = flipping(1);
    // A fresh client of the same device: the wrap is taken when the device is made.
    const again = await addDevice(w);
    again.store.setState({ tasks: a.store.getState().tasks, cursor, kindsKnown: a.store.getState().kindsKnown });
    expect(await syncOnce(again)).toBe('idle');
    expect(again.store.getState().tasks.get(kept.id)?.deleted).toBe(false);
    expect(again.store.getState().cursor).toBe(cursor);
  });
});

describe('failures', () => {
  it.each([
    [{ status: 429, retryAfter: '30' }, 'throttled', 30_000],
    [{ status: 429 }, 'throttled', 60_000],
    [{ status: 428, error: 'key_required' }, 'locked', null],
    [{ status: 503 }, 'error', null],
    [{ drop: true }, 'offline', null],
  ])('%o ends the run as %s and keeps the records dirty', async (fault, status, retryMs) => {
    const w = world();
    const a = await addDevice(w);
    await syncOnce(a);
    a.store.getState().addTask({ title: 'kept' });
    w.devapi.inject({ path: '/sync', times: 10, ...fault });
    expect(await syncOnce(a)).toBe(status);
    expect(a.store.getState().dirty.size).toBe(1);
    expect(w.clock.timers.map((t) => t.ms)).toEqual(retryMs === null ? [] : [retryMs]);
  });

  it('sends nothing without the data key', async () => {
    const w = world();
    const a = await addDevice(w, { getCipher: () => null });
    a.store.getState().addTask({ title: 'secret' });
    expect(await syncOnce(a)).toBe('locked');
    expect(a.sent).toEqual([]);
  });
});

describe('the schedule', () => {
  it.each([
    [0, undefined, 60_000],
    [3, undefined, 480_000],
    [8, undefined, 900_000],
    [20, undefined, 900_000],
    [8, TRAY_MAX_INTERVAL_MS, 120_000],
  ])('after %i idle runs (cap %s) waits %i ms', async (idle, cap, delay) => {
    const w = world();
    const a = await addDevice(w, cap ? { maxIntervalMs: cap } : {});
    a.engine.idleRounds = idle;
    expect(a.engine.nextDelay()).toBe(delay);
  });

  it('runs soon after a local change and grows the interval while nothing moves', async () => {
    const w = world();
    const a = await addDevice(w, { backgroundPoll: true });
    a.engine.stopped = true;
    a.engine.start();
    await a.engine.flush();
    const idleBefore = a.engine.idleRounds;
    expect(idleBefore).toBeGreaterThan(0);
    w.clock.timers.length = 0;
    a.store.getState().addTask({ title: 'new' });
    expect(a.engine.idleRounds).toBe(0);
    expect(w.clock.timers.map((t) => t.ms)).toContain(1_500);
    a.engine.stop();
    expect(w.clock.timers).toEqual([]);
  });
});

describe('devices on one account', () => {
  it('two devices converge after edits of different fields, deletes, completions and time offline', async () => {
    const w = world();
    const [a, b] = [await addDevice(w), await addDevice(w)];
    const s = a.store.getState();
    const t1 = s.addTask({ title: 'one' })!;
    const t2 = s.addTask({ title: 'two' })!;
    const daily = s.addTask({ title: 'water', due: { date: '2026-03-10', time: null }, recurrence: DAILY })!;
    expect(await settle(w)).toBeGreaterThan(0);
    b.online = false;
    a.store.getState().updateTask(t1.id, { title: 'one (a)' });
    b.store.getState().updateTask(t1.id, { notes: 'from b' });
    b.store.getState().deleteTask(t2.id, { bin: false });
    a.store.getState().updateTask(t2.id, { priority: 2 });
    a.store.getState().completeTask(daily.id);
    b.store.getState().completeTask(daily.id);
    await syncOnce(a);
    await syncOnce(b);
    b.online = true;
    expect(await settle(w)).toBeGreaterThan(0);
    const final = a.store.getState().tasks;
    expect(final.get(t1.id)).toMatchObject({ title: 'one (a)', notes: 'from b' });
    expect(final.get(t2.id)?.deleted).toBe(true);
    expect(final.get(daily.id)?.due?.date).toBe('2026-03-11');
    expect(viewOf(b.store)).toEqual(viewOf(a.store));
  });

  it('three devices converge', async () => {
    const w = world();
    const ds = [await addDevice(w), await addDevice(w), await addDevice(w)];
    const t = ds[0]!.store.getState().addTask({ title: 'base' })!;
    await settle(w);
    ds[0]!.store.getState().updateTask(t.id, { title: 'title 0' });
    ds[1]!.store.getState().updateTask(t.id, { notes: 'notes 1' });
    ds[2]!.store.getState().updateTask(t.id, { priority: 3 });
    ds[2]!.store.getState().addTask({ title: 'from 2' });
    expect(await settle(w)).toBeGreaterThan(0);
    expect(ds[1]!.store.getState().tasks.get(t.id)).toMatchObject({ title: 'title 0', notes: 'notes 1', priority: 3 });
    expect(Object.keys(viewOf(ds[2]!.store))).toHaveLength(2);
  });
});

describe('scopes', () => {
  const ownerId = (w: ReturnType<typeof world>) => Object.keys(w.devapi.state.users)[0]!;

  it('starts over when the service asks for a resync, and drops what it no longer has', async () => {
    const w = world();
    const a = await addDevice(w);
    const kept = a.store.getState().addTask({ title: 'kept' })!;
    await syncOnce(a);
    // A record the service never had and the device no longer owes: gone after the resync.
    const orphan = { ...kept, id: 'orphantask0000000001', title: 'orphan' };
    a.store.setState({ tasks: new Map(a.store.getState().tasks).set(orphan.id, orphan) });
    w.devapi.settings.forceResync.push(`u:${ownerId(w)}`);
    a.sent.length = 0;
    await syncOnce(a);
    expect(a.store.getState().tasks.get(orphan.id)?.deleted).toBe(true);
    expect(a.store.getState().tasks.get(kept.id)?.deleted).toBe(false);
    expect(a.sent.some((r) => r.resync === true)).toBe(false);
  });

  it('drops a share the service says is gone, in the same run', async () => {
    const w = world();
    const revoked: string[] = [];
    const shareId = 'share_0000000000000009';
    const scope = { cipher: createShareCipher({ 1: new Uint8Array(32).fill(4) }), canPush: true };
    const a = await addDevice(w, { getShares: () => new Map([[shareId, scope]]), onShareRevoked: (id) => revoked.push(id) });
    const list = { id: 'sharedlist00000000001', name: 'Groceries', color: '#3b82f6', icon: null, sortOrder: 1, archived: false, createdAt: 1, updatedAt: 1, deleted: false, shareId };
    a.store.setState({ lists: new Map(a.store.getState().lists).set(list.id, list as never) });
    expect(await syncOnce(a)).toBe('idle');
    expect(revoked).toEqual([shareId]);
    expect(a.store.getState().lists.has(list.id)).toBe(false);
  });

  it('sends reminder copies once the service wants them, including those owed from before', async () => {
    const w = world();
    const a = await addDevice(w);
    const due = { date: '2026-03-10', time: '18:00' };
    const t = a.store.getState().addTask({ title: 'call', due, reminders: [0] })!;
    await syncOnce(a);
    const first = a.sent.find((r) => r.reminders);
    expect(first?.reminders).toEqual({ [t.id]: [] });
    w.devapi.state.users[ownerId(w)]!.reminderTargets = true;
    a.sent.length = 0;
    await syncOnce(a);
    expect(w.clock.timers.length).toBeGreaterThan(0);
    await syncOnce(a);
    const copies = a.sent.flatMap((r) => Object.entries(r.reminders ?? {}));
    expect(copies).toHaveLength(1);
    expect(copies[0]![0]).toBe(t.id);
    expect((copies[0]![1] as { at: number }[])[0]?.at).toBe(Date.UTC(2026, 2, 10, 18));
  });

  it('tells of waiting inbox mail and of changed shares, but not of the first version 0', async () => {
    const w = world();
    const inbox: number[] = [];
    const versions: number[] = [];
    const a = await addDevice(w, { onInboxPending: (n) => inbox.push(n), onSharesChanged: (v) => versions.push(v) });
    await syncOnce(a);
    expect([inbox, versions]).toEqual([[], []]);
    w.devapi.state.inbox[ownerId(w)] = [{ id: 'mail0000000000000001', envelope: {}, files: [] }];
    w.devapi.state.sharesVersion[ownerId(w)] = 4;
    await syncOnce(a);
    await syncOnce(a);
    expect(inbox).toEqual([1, 1]);
    expect(versions).toEqual([4]);
  });

  it.each([
    ['12:10', true],
    ['18:00', false],
  ])('marks an upload with a ring at %s urgent: %s', async (time, urgent) => {
    const w = world();
    const a = await addDevice(w);
    a.store.getState().addTask({ title: 'soon', due: { date: '2026-03-10', time }, reminders: [0] });
    await syncOnce(a);
    expect(a.sent.some((r) => r.urgent === true)).toBe(urgent);
  });
});
