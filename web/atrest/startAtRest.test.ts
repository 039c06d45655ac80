import { clear as clearIdb, get, keys, set } from 'idb-keyval';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FakeAtRestShell, leaveShell, settled, unwrapStorage } from './fakeShell.testkit';

type AtRest = typeof import('./index');
type State = typeof import('./state');

const SNAP = 'quorvane.snapshot.v1';
const plainSnapshot = { version: 3, tasks: [{ id: 't1', title: 'Buy milk' }], lists: [], tags: [], dirty: [] };

let atRest: AtRest;
let state: State;

/** A fresh page load: new module instances, no wrappers from the last one. */
async function load(): Promise<void> {
  unwrapStorage();
  document.body.innerHTML = '<div id="root"></div>';
  vi.resetModules();
  atRest = await import('./index');
  state = await import('./state');
}

function rawGet(key: string): string | null {
  return atRest.rawLocalStorage.get(key);
}

beforeEach(async () => {
  localStorage.clear();
  sessionStorage.clear();
  await clearIdb();
  await load();
});

afterEach(() => {
  leaveShell();
  unwrapStorage();
  vi.restoreAllMocks();
});

/** A recovery through the account with no task made meanwhile and no reload to run. */
const recoverWithNothingMade = (dataKey: Uint8Array) =>
  atRest.recoverAtRestWithAccount(
    dataKey,
    'user-1',
    () => null,
    () => undefined,
  );

describe('startAtRest', () => {
  it('outside the shell leaves storage plain in mode "browser"', async () => {
    localStorage.setItem('quorvane.theme', 'dark');
    await atRest.startAtRest();
    expect(atRest.atRestMode()).toBe('browser');
    expect(rawGet('quorvane.theme')).toBe('dark');
  });

  it('seals plain data, parks a copy and restarts once; the next start puts it back without another restart', async () => {
    const shell = new FakeAtRestShell().enter();
    localStorage.setItem('quorvane.theme', 'dark');
    localStorage.setItem('other.key', 'left plain');
    await set(SNAP, plainSnapshot);

    expect(await settled(atRest.startAtRest())).toBe('pending');
    expect(shell.restarted).toBe(1);
    expect(atRest.atRestMode()).toBe('on');
    expect(rawGet('quorvane.theme')).toMatch(/^qvenc1:[A-Za-z0-9_-]{16}\./);
    expect(rawGet('other.key')).toBe('left plain');
    expect(atRest.isEncryptedSnapshot(await get(SNAP))).toBe(true);
    expect(shell.restore).not.toContain('Buy milk');
    expect(shell.restore).not.toContain('dark');
    expect(document.body.textContent).toContain('Updating Quorvane…');

    await shell.restart();
    await load();
    await atRest.startAtRest(0);
    expect(atRest.atRestMode()).toBe('on');
    expect(shell.restarted).toBe(1);
    expect(shell.restore).toBeNull();
    expect(localStorage.getItem('quorvane.theme')).toBe('dark');
    expect(localStorage.getItem('other.key')).toBe('left plain');
    expect(await atRest.loadStoredSnapshot()).toEqual(plainSnapshot);

    // A third start finds everything sealed: nothing to prepare, no notice.
    await load();
    await atRest.startAtRest();
    expect(atRest.atRestMode()).toBe('on');
    expect(shell.calls.filter((c) => c === 'at_rest_prepare')).toHaveLength(1);
    expect(document.body.textContent).toBe('');
  });

  it('keeps snapshots set aside as unreadable in a file before a clearing deletes them', async () => {
    const shell = new FakeAtRestShell().enter();
    const aside = { qvenc: 1, iv: new Uint8Array(12), ct: new Uint8Array(32).buffer };
    await set('quorvane.snapshot.v1.unreadable', aside);
    localStorage.setItem('quorvane.theme', 'dark');
    expect(await settled(atRest.startAtRest())).toBe('pending');
    expect(shell.restarted).toBe(1);
    const [file] = [...shell.unreadable.values()];
    expect(JSON.parse(file!).snapshots.map((s: { name: string }) => s.name)).toEqual(['quorvane.snapshot.v1.unreadable']);
  });

  const lockedItem = (s: FakeAtRestShell) => {
    s.secret = btoa('k'.repeat(32));
    s.keychainLocked = true;
  };
  it.each<[string, (s: FakeAtRestShell) => void, boolean, string]>([
    ['unreadable keychain, sealed data', (s) => (s.keychainError = 'Cannot unlock'), true, 'locked-out'],
    ['unreadable keychain, plain data', (s) => (s.keychainError = 'Cannot unlock'), false, 'no-keychain'],
    // A dismissed unlock prompt: the item is listed without its secret. Never "no key".
    ['locked key, sealed data', lockedItem, true, 'locked-out'],
    ['locked key, plain data', lockedItem, false, 'no-keychain'],
    ['locked keychain without a key, plain data', (s) => (s.keychainLocked = true), false, 'no-keychain'],
    ['key of the wrong length, sealed data', (s) => (s.secret = btoa('x'.repeat(31))), true, 'locked-out'],
    ['key of the wrong length, plain data', (s) => (s.secret = btoa('x'.repeat(31))), false, 'failed'],
    ['no key, sealed data', () => undefined, true, 'key-missing'],
  ])('%s gives mode %s', async (_name, arrange, sealed, mode) => {
    const shell = new FakeAtRestShell().enter();
    if (sealed) localStorage.setItem('quorvane.theme', 'qvenc1:AAAAAAAAAAAAAAAA.AAAA');
    else localStorage.setItem('quorvane.theme', 'dark');
    arrange(shell);
    // The fake treats any 44-character secret as valid; a wrong length must reach the page.
    if (shell.secret && !shell.keychainLocked) shell.handlers.at_rest_key = () => shell.secret;
    const secretBefore = shell.secret;
    const started = await settled(atRest.startAtRest());
    expect(shell.secret).toBe(secretBefore);
    expect(atRest.atRestMode()).toBe(mode);
    const screen = mode === 'locked-out' || mode === 'key-missing';
    expect(started).toBe(screen ? 'pending' : undefined);
    expect(rawGet('quorvane.theme')).toBe(sealed ? 'qvenc1:AAAAAAAAAAAAAAAA.AAAA' : 'dark');
    if (mode === 'locked-out') expect(document.body.textContent).toContain("Quorvane can't open your data yet");
    if (mode === 'key-missing') expect(document.body.textContent).toContain("Quorvane can't find the key to your tasks");
  });
});

describe('sealed local values', () => {
  it("open only under their own key, and the recovering flag drops the wrapper's writes", async () => {
    new FakeAtRestShell().enter();
    await atRest.startAtRest();
    localStorage.setItem('quorvane.a', 'secret text');
    const sealed = rawGet('quorvane.a')!;
    expect(sealed.startsWith('qvenc1:')).toBe(true);
    expect(localStorage.getItem('quorvane.a')).toBe('secret text');
    atRest.rawLocalStorage.set('quorvane.b', sealed);
    expect(localStorage.getItem('quorvane.b')).toBeNull();

    for (const broken of ['qvenc1:', 'qvenc1:abc', `${sealed}x`, sealed.replace('.', '.A')]) {
      expect(atRest.openStoredValue('quorvane.a', broken)).toBeNull();
    }

    state.setRecovering(true);
    localStorage.setItem('quorvane.a', 'overwritten');
    localStorage.removeItem('quorvane.a');
    expect(localStorage.getItem('quorvane.a')).toBe('secret text');
    atRest.rawLocalStorage.set('quorvane.a', 'raw');
    expect(rawGet('quorvane.a')).toBe('raw');
  });
});

describe('loadStoredSnapshot', () => {
  it('sets aside a snapshot the key cannot open, beside an earlier one, and starts empty', async () => {
    new FakeAtRestShell().enter();
    await atRest.startAtRest();
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const foreign = { qvenc: 1, iv: new Uint8Array(12), ct: new Uint8Array(40).buffer };
    await set('quorvane.snapshot.v1.unreadable', 'earlier');
    await set(SNAP, foreign);
    expect(await atRest.loadStoredSnapshot()).toBeNull();
    expect(await get(SNAP)).toBeUndefined();
    const aside = (await keys()).filter((k) => String(k).startsWith('quorvane.snapshot.v1.unreadable.'));
    expect(aside).toHaveLength(1);
    expect(await get('quorvane.snapshot.v1.unreadable')).toBe('earlier');
  });
});

describe('missing key, start fresh and recovery through the account', () => {
  it('keeps the old data in a file, starts empty, and brings it back merged once the account opens the old key', async () => {
    const shell = new FakeAtRestShell().enter();
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    // A first life on this computer: sealed data under key one.
    await atRest.startAtRest();
    localStorage.setItem('quorvane.theme', 'dark');
    await atRest.saveStoredSnapshot(plainSnapshot);
    const dataKey = crypto.getRandomValues(new Uint8Array(32));
    expect(await recoverWithNothingMade(dataKey)).toBe(false);
    expect(shell.records.size).toBe(1);

    // The keychain loses the key: the missing-key screen offers sign-in, the user starts fresh.
    shell.secret = null;
    await load();
    expect(await settled(atRest.startAtRest())).toBe('pending');
    expect(atRest.atRestMode()).toBe('key-missing');
    const reloads = vi.fn();
    const { carryOutMissingKeyChoice } = await import('./missingKey');
    await carryOutMissingKeyChoice('sign-in', reloads);
    expect(reloads).toHaveBeenCalledOnce();
    expect(shell.unreadable.size).toBe(1);
    expect(sessionStorage.getItem('quorvane-at-rest-sign-in')).toBe('1');

    // The reload: the new key opens nothing old; the application starts empty.
    await load();
    await atRest.startAtRest();
    expect(atRest.atRestMode()).toBe('on');
    expect(localStorage.getItem('quorvane.theme')).toBeNull();
    expect(await atRest.loadStoredSnapshot()).toBeNull();
    expect(atRest.takeAtRestSignInRequest()).toBe(true);
    expect(await atRest.shouldOfferAtRestSignIn()).toBe(true);

    // Signed in again: recovery merges a task made meanwhile and reloads.
    const made = { version: 3, tasks: [{ id: 't2', title: 'New one' }], lists: [], tags: [], dirty: [] };
    const reload = vi.fn();
    expect(await atRest.recoverAtRestWithAccount(dataKey, 'user-1', () => made, reload)).toBe(true);
    expect(reload).toHaveBeenCalledOnce();
    expect(shell.records.size).toBe(0);
    expect(shell.unreadable.size).toBe(0);
    expect(shell.recovered).toHaveLength(1);

    await load();
    await atRest.startAtRest();
    const back = (await atRest.loadStoredSnapshot()) as typeof plainSnapshot;
    expect(back.tasks.map((t) => t.id)).toEqual(['t1', 't2']);
    expect(back.dirty).toEqual(['tasks:t2']);
    expect(localStorage.getItem('quorvane.theme')).toBe('dark');
    // A second call in the same page load reads nothing.
    expect(await atRest.recoverAtRestWithAccount(dataKey, 'user-1', () => made, reload)).toBe(false);
    const before = shell.calls.length;
    expect(await atRest.recoverAtRestWithAccount(dataKey, 'user-1', () => made, reload)).toBe(false);
    expect(shell.calls.length).toBe(before);
  });

  // The store sets aside what it cannot use under the same names; earlier versions used another.
  it.each(['quorvane.snapshot.v1.unreadable.5', 'quorvane.snapshot.unreadable.5'])('brings back a copy set aside as %s, and keeps it in the file before starting fresh', async (name) => {
    const shell = new FakeAtRestShell().enter();
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    await atRest.startAtRest();
    const dataKey = crypto.getRandomValues(new Uint8Array(32));
    await recoverWithNothingMade(dataKey);
    await set(name, await atRest.sealSnapshot(plainSnapshot));
    const { buildUnreadableCopy } = await import('./unreadable');
    expect((await buildUnreadableCopy()).snapshots.map((s) => s.name)).toEqual([name]);

    shell.secret = null;
    await load();
    await atRest.startAtRest();
    expect(atRest.atRestMode()).toBe('on');
    expect(await atRest.shouldOfferAtRestSignIn()).toBe(true);
    expect(await recoverWithNothingMade(dataKey)).toBe(true);
    expect((await keys()).filter((k) => String(k).includes('unreadable'))).toEqual([]);
    expect((await keys()).some((k) => /^quorvane\.snapshot\.v1\.recovered\.\d+\.5$/.test(String(k)))).toBe(true);
    await load();
    await atRest.startAtRest();
    expect(await atRest.loadStoredSnapshot()).toEqual(plainSnapshot);
  });

  it('never uses a record written for another user', async () => {
    const shell = new FakeAtRestShell().enter();
    await atRest.startAtRest();
    const dataKey = crypto.getRandomValues(new Uint8Array(32));
    await recoverWithNothingMade(dataKey);
    const [id, text] = [...shell.records][0]!;
    const { openRecoveryRecord } = await import('./recovery');
    expect(openRecoveryRecord(text!, dataKey, 'user-1', id!)).not.toBeNull();
    expect(openRecoveryRecord(text!, dataKey, 'user-2', id!)).toBeNull();
    expect(openRecoveryRecord(text!, crypto.getRandomValues(new Uint8Array(32)), 'user-1', id!)).toBeNull();
    expect(openRecoveryRecord(text!.replace(id!, 'f'.repeat(32)), dataKey, 'user-1', 'f'.repeat(32))).toBeNull();
  });
});

describe('mergeRecoveredSnapshot', () => {
  it.each<[string, unknown, unknown, unknown]>([
    ['not objects', 'x', { tasks: [] }, 'x'],
    ['current not an object', { tasks: [] }, null, { tasks: [] }],
    [
      'appends what the recovered lacks, marks it dirty, keeps the recovered version of shared ids',
      { tasks: [{ id: 'a', v: 'old' }], habits: [], dirty: ['tasks:a'], settings: [{ id: 's', x: 1 }] },
      { tasks: [{ id: 'a', v: 'new' }, { id: 'b' }, { title: 'no id' }], habits: [{ id: 'h' }], settings: [{ id: 's2' }] },
      { tasks: [{ id: 'a', v: 'old' }, { id: 'b' }], habits: [{ id: 'h' }], dirty: ['tasks:a', 'tasks:b', 'habits:h'], settings: [{ id: 's', x: 1 }] },
    ],
  ])('%s', (_name, recovered, current, expected) => {
    expect(atRest.mergeRecoveredSnapshot(recovered, current)).toEqual(expected);
  });
});

describe('nothing is deleted before the file that keeps it reads back', () => {
  const fullDisk = (s: FakeAtRestShell) => {
    s.handlers.at_rest_keep_unreadable = () => {
      throw 'No space left on device';
    };
  };
  // The shell answers with a path, but no such file lists with that content.
  const notReadBack = (s: FakeAtRestShell) => {
    s.handlers.at_rest_keep_unreadable = () => '/data/unreadable-7.json';
  };
  const failures: [string, (s: FakeAtRestShell) => void][] = [
    ['the disk is full', fullDisk],
    ['the file does not read back', notReadBack],
  ];

  it.each(failures)('%s: starting fresh drops nothing, makes no key and says so', async (_name, fail) => {
    const shell = new FakeAtRestShell().enter();
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    await atRest.startAtRest();
    localStorage.setItem('quorvane.theme', 'dark');
    await atRest.saveStoredSnapshot(plainSnapshot);
    const sealedTheme = rawGet('quorvane.theme');
    const sealedSnapshot: unknown = await get(SNAP);
    // The key is gone, and a copy parked by an earlier start still waits.
    shell.secret = null;
    shell.restore = '{"v":1,"local":[],"snapshot":null}';
    shell.cleared = true;
    fail(shell);
    await load();
    expect(await settled(atRest.startAtRest())).toBe('pending');

    const reload = vi.fn();
    const { carryOutMissingKeyChoice } = await import('./missingKey');
    await carryOutMissingKeyChoice('start-fresh', reload);
    expect(reload).not.toHaveBeenCalled();
    expect(shell.restore).not.toBeNull();
    expect(shell.secret).toBeNull();
    expect(rawGet('quorvane.theme')).toBe(sealedTheme);
    expect(await get(SNAP)).toEqual(sealedSnapshot);
    expect(sessionStorage.getItem('quorvane-at-rest-carry-on')).toBeNull();
    expect(document.body.textContent).toContain('Nothing was changed');
  });

  it.each(failures)('%s: the start-up clears nothing, so the snapshots set aside stay', async (_name, fail) => {
    const shell = new FakeAtRestShell().enter();
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    fail(shell);
    const aside = { qvenc: 1, iv: new Uint8Array(12), ct: new Uint8Array(32).buffer };
    await set('quorvane.snapshot.v1.unreadable', aside);
    localStorage.setItem('quorvane.theme', 'dark');
    await atRest.startAtRest();
    expect(shell.restarted).toBe(0);
    expect(shell.calls).not.toContain('at_rest_prepare');
    expect(shell.calls).not.toContain('at_rest_prepare_undo');
    expect(await get('quorvane.snapshot.v1.unreadable')).toEqual(aside);
    expect(atRest.atRestMode()).toBe('on');
    expect(localStorage.getItem('quorvane.theme')).toBe('dark');
  });
});

describe('a recovery through the account and the writer worker', () => {
  it('waits for a save the worker was handed, so it lands before the recovered copy; later ones never reach it', async () => {
    const shell = new FakeAtRestShell().enter();
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    await atRest.startAtRest();
    const dataKey = crypto.getRandomValues(new Uint8Array(32));
    await recoverWithNothingMade(dataKey);
    await set('quorvane.snapshot.v1.unreadable.5', await atRest.sealSnapshot(plainSnapshot));
    shell.secret = null;
    await load();
    await atRest.startAtRest();

    // A writer worker that was handed a save and has not stored it yet.
    const received: { op?: string; seq?: number }[] = [];
    let answer: (event: { data?: unknown }) => void = () => undefined;
    const { sealingWriter } = await import('./sealedWriter');
    const writer = sealingWriter(state.platformKey()!, () => ({
      postMessage: (m) => received.push(m as { op?: string }),
      addEventListener: (type, listener) => {
        if (type === 'message') answer = listener;
      },
      terminate: () => undefined,
    }))!;
    writer.postMessage({ op: 'write', seq: 1, rest: {} as never });
    const late = await atRest.sealSnapshot({ ...plainSnapshot, tasks: [{ id: 'late', title: 'Saved late' }] });

    const made = { version: 3, tasks: [{ id: 't2', title: 'New one' }], lists: [], tags: [], dirty: [] };
    const recovering = atRest.recoverAtRestWithAccount(
      dataKey,
      'user-1',
      () => made,
      () => undefined,
    );
    expect(await settled(recovering)).toBe('pending');
    expect(await get(SNAP)).toBeUndefined();
    writer.postMessage({ op: 'write', seq: 2, rest: {} as never });
    // The worker stores its save and answers: only then the recovered copy goes in.
    await set(SNAP, late);
    answer({ data: { seq: 1 } });
    expect(await recovering).toBe(true);

    expect(received.filter((m) => m.op === 'write').map((m) => m.seq)).toEqual([1]);
    const stored = (await atRest.openSnapshot((await get(SNAP)) as never)) as typeof plainSnapshot;
    expect(stored.tasks.map((t) => t.id)).toEqual(['t1', 't2']);
  });
});

describe('a key that does not open the stored data', () => {
  const fourTasks = { ...plainSnapshot, tasks: ['a', 'b', 'c', 'd'].map((id) => ({ id, title: `Task ${id}` })) };
  const randomKey = () => btoa(String.fromCharCode(...crypto.getRandomValues(new Uint8Array(32))));
  const unreadableEntries = async () => (await keys()).map(String).filter((k) => k.includes('unreadable'));
  const click = (label: string) => [...document.querySelectorAll('button')].find((b) => b.textContent === label)!.click();

  it('is said at once, holds every write until the data is kept, and the data comes back with its key', async () => {
    const shell = new FakeAtRestShell().enter();
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    await atRest.startAtRest();
    const rightKey = shell.secret;
    localStorage.setItem('quorvane.theme', 'dark');
    localStorage.setItem('quorvane.accent', 'green');
    await atRest.saveStoredSnapshot(fourTasks);

    const otherKey = randomKey();
    shell.secret = otherKey;
    await load();
    await atRest.startAtRest();
    await vi.waitFor(() => expect(document.body.textContent).toContain("Your tasks don't open with the key in the keychain"));
    const sealedTheme = rawGet('quorvane.theme');
    expect(await atRest.loadStoredSnapshot()).toBeNull();
    expect(await unreadableEntries()).toEqual(['quorvane.snapshot.v1.unreadable']);
    // While the notice stands nothing of the application lands.
    localStorage.setItem('quorvane.theme', 'light');
    expect(rawGet('quorvane.theme')).toBe(sealedTheme);
    expect(localStorage.getItem('quorvane.theme')).toBe('light');
    const { snapshotCodec } = await import('./snapshot');
    expect(await settled(snapshotCodec.write(plainSnapshot as never))).toBe('pending');

    click('Continue without them');
    await vi.waitFor(() => expect(document.querySelector('[data-at-rest-notice]')).toBeNull());
    expect(shell.unreadable.size).toBe(1);
    // The key of this session is kept beside the data that waits, for what is made meanwhile.
    expect(shell.interim).toEqual([otherKey]);
    const { keptCopies } = await import('./keptCopies');
    expect(await keptCopies()).toEqual([{ at: expect.any(Number), bytes: [...shell.unreadable.values()][0]!.length }]);
    expect(rawGet('quorvane.theme')).not.toBe(sealedTheme);
    expect(localStorage.getItem('quorvane.theme')).toBe('light');
    const madeMeanwhile = { id: 'e', title: 'Made meanwhile' };
    await atRest.saveStoredSnapshot({ ...plainSnapshot, tasks: [madeMeanwhile], dirty: ['tasks:e'] });
    // Another start under the same key changes nothing.
    await load();
    await atRest.startAtRest();
    expect(((await atRest.loadStoredSnapshot()) as typeof fourTasks).tasks).toEqual([madeMeanwhile]);

    // The right key is back: the copy kept aside opens with it, what was made meanwhile opens with
    // the interim key, and both are sealed with the right key; nothing stays aside.
    shell.secret = rightKey;
    await load();
    await atRest.startAtRest();
    expect(document.querySelector('[data-at-rest-notice]')).toBeNull();
    expect(((await atRest.loadStoredSnapshot()) as typeof fourTasks).tasks).toEqual([...fourTasks.tasks, madeMeanwhile]);
    expect(localStorage.getItem('quorvane.theme')).toBe('light');
    expect(localStorage.getItem('quorvane.accent')).toBe('green');
    expect(await unreadableEntries()).toEqual([]);
    expect(shell.recovered).toHaveLength(1);
    expect(shell.unreadable.size).toBe(0);
    expect(await keptCopies()).toEqual([]);
    expect(shell.interim).toEqual([]);
  });

  it('merges a copy that opens with the key of the day into the stored snapshot, keeping what was made since', async () => {
    new FakeAtRestShell().enter();
    await atRest.startAtRest();
    await set('quorvane.snapshot.v1.unreadable.5', await atRest.sealSnapshot(plainSnapshot));
    await atRest.saveStoredSnapshot({ ...plainSnapshot, tasks: [{ id: 't2', title: 'Made since' }] });
    await load();
    await atRest.startAtRest();
    const back = (await atRest.loadStoredSnapshot()) as typeof plainSnapshot;
    expect(back.tasks.map((t) => t.id)).toEqual(['t1', 't2']);
    expect(back.dirty).toEqual(['tasks:t2']);
    expect(await unreadableEntries()).toEqual([]);
    expect((await keys()).some((k) => /^quorvane\.snapshot\.v1\.recovered\.\d+\.5$/.test(String(k)))).toBe(true);
  });
});

describe('waiting for the keychain', () => {
  it.each<[string, boolean, (s: FakeAtRestShell) => void, string]>([
    ['an unlock prompt', false, (s) => (s.secret = btoa('k'.repeat(32))), 'Waiting for your keychain…'],
    ['a first start that makes a keyring', true, () => undefined, 'Setting up your keychain…'],
  ])('%s: the window says so while the keychain waits, and the notice goes when it answers', async (_name, create, arrange, title) => {
    const shell = new FakeAtRestShell().enter();
    arrange(shell);
    let answer!: () => void;
    shell.keychainPrompt = { create, answered: new Promise<void>((r) => (answer = r)) };
    const started = atRest.startAtRest();
    await vi.waitFor(
      () => {
        expect(document.body.textContent).toContain(title);
        // The window shows the notice instead of staying blank.
        expect(shell.calls).toContain('page_ready');
      },
      { timeout: 5000 },
    );
    answer();
    await started;
    expect(atRest.atRestMode()).toBe('on');
    expect(document.body.textContent).not.toContain(title);
  });
});
