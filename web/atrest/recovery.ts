import { del, get, set } from 'idb-keyval';
import { inDesktopShell } from '../desktop';
import { applyLanguage, LANGUAGE_STORAGE_KEY, resolveLanguage, t } from '../i18n';
import { SNAPSHOT_KEY, unreadableSnapshotSuffix } from '../store';
import { deriveSubkey, gcmOpen, gcmSeal, IV_BYTES, macHex, toB64url, utf8 } from '../model';
import { b64urlBytes, fromStandardBase64, importPlatformKey, toStandardBase64 } from './cipher';
import { isOwnKey, openStoredValue, rawLocalStorage, sealStoredValue } from './localValues';
import { mergeRecoveredSnapshot } from './merge';
import { showBootNotice, systemDark } from './notices';
import { encryptedFromParts, parsePreparedCopy } from './preparedCopy';
import { forgetInterimKey, interimKeys, pairsOrEmpty, recoveryForget, recoverySave, unreadableRecovered } from './shellCalls';
import { isEncryptedSnapshot, openSnapshot, RECOVERED_PREFIX, sealSnapshot, unreadableSnapshotKeys, type EncryptedSnapshot } from './snapshot';
import { atRestMode, platformKey, rawKey, setRecovering } from './state';
import { sealedSavesSettled } from './sealedWriter';
import { keepTodaysKeyAside, keepWhatDoesNotOpen, unopenedValues, valuesUnderAnotherKey } from './wrongKey';
import type { UnreadableCopy } from './unreadable';

/** Never carried back from an old copy, never removed by a restore: this session's own. */
export const NEVER_CARRIED = new Set(['quorvane.tokens.v1', 'quorvane.user.v1', 'quorvane.dek.v1']);
export const RECOVERING_FLAG = 'quorvane-at-rest-recovering';
const RECOVERY_LABEL = 'quorvane-at-rest-recovery-v1';

/** Names the key without revealing it. */
export function atRestKeyId(key: Uint8Array): string {
  return macHex(key, 'quorvane-at-rest-key-id').slice(0, 32);
}

export interface AtRestRecoveryRecord {
  readonly v: 1;
  readonly user: string;
  readonly id: string;
  readonly iv: string;
  readonly ct: string;
}

const recordAad = (user: string, id: string) => utf8(`quorvane-at-rest-recovery:${user}:${id}`);

export function sealRecoveryRecord(dataKey: Uint8Array, user: string, atRestKey: Uint8Array): AtRestRecoveryRecord {
  const id = atRestKeyId(atRestKey);
  const { iv, ct } = gcmSeal(deriveSubkey(dataKey, RECOVERY_LABEL), atRestKey, recordAad(user, id));
  return { v: 1, user, id, iv: toB64url(iv), ct: toB64url(ct) };
}

/** The key a record holds when it is valid for this user and id; null otherwise. */
export function openRecoveryRecord(text: string, dataKey: Uint8Array, user: string, id: string): Uint8Array | null {
  try {
    const r = JSON.parse(text) as Partial<AtRestRecoveryRecord>;
    if (r.v !== 1 || r.user !== user || r.id !== id || typeof r.iv !== 'string' || typeof r.ct !== 'string') return null;
    const iv = b64urlBytes(r.iv);
    const ct = b64urlBytes(r.ct);
    if (!iv || !ct || iv.length !== IV_BYTES) return null;
    const key = gcmOpen(deriveSubkey(dataKey, RECOVERY_LABEL), { iv, ct }, recordAad(user, id));
    return key.length === 32 && atRestKeyId(key) === id ? key : null;
  } catch {
    return null;
  }
}

export interface Candidate {
  readonly id: string;
  readonly raw: Uint8Array;
  readonly platform: CryptoKey;
}

async function openWithAny(sealed: EncryptedSnapshot, keys: readonly Candidate[]): Promise<{ snapshot: unknown; key: Candidate } | null> {
  for (const k of keys) {
    try {
      return { snapshot: await openSnapshot(sealed, k.platform), key: k };
    } catch {
      // the next key
    }
  }
  return null;
}

export interface RecoveryContext {
  readonly dataKey: Uint8Array;
  readonly user: string;
  readonly currentSnapshot: () => unknown;
  readonly reload?: () => void;
}

function recoveringCount(): number {
  try {
    return Number(sessionStorage.getItem(RECOVERING_FLAG) ?? '0') || 0;
  } catch {
    return 0;
  }
}

/** A set-aside copy that opened, with where it came from. */
interface Found {
  readonly snapshot: unknown;
  readonly local: [string, string][] | null;
  /** The key that opened it. */
  readonly key: Candidate;
  /** Every file and IndexedDB entry that opened with one of the keys, and their keys' ids. */
  readonly files: string[];
  readonly entries: string[];
  readonly usedIds: Set<string>;
}

/**
 * Tries the copies set aside in files of the data folder and in IndexedDB with the keys: the
 * first that opens gives the snapshot (a file's parked copy first, then its main snapshot, then
 * the rest newest first); every one that opens is noted, to be dropped once the result is in.
 */
async function findOpenable(files: readonly [string, string][], entries: readonly string[], keys: readonly Candidate[]): Promise<Found | null> {
  let first: { snapshot: unknown; local: [string, string][] | null; key: Candidate } | null = null;
  const openedFiles: string[] = [];
  const openedEntries: string[] = [];
  const usedIds = new Set<string>();

  for (const [name, text] of files) {
    let copy: UnreadableCopy;
    try {
      copy = JSON.parse(text) as UnreadableCopy;
    } catch {
      continue;
    }
    const tries: { sealed: EncryptedSnapshot | null; local: [string, string][] }[] = [];
    const waiting = typeof copy.waiting === 'string' ? parsePreparedCopy(copy.waiting) : null;
    if (waiting?.snapshot) tries.push({ sealed: encryptedFromParts(waiting.snapshot), local: waiting.local });
    const snaps = Array.isArray(copy.snapshots) ? [...copy.snapshots] : [];
    snaps.sort((a, b) => (a.name === SNAPSHOT_KEY ? -1 : b.name === SNAPSHOT_KEY ? 1 : a.name < b.name ? 1 : a.name > b.name ? -1 : 0));
    for (const s of snaps) tries.push({ sealed: encryptedFromParts(s), local: Array.isArray(copy.local) ? copy.local : [] });
    for (const attempt of tries) {
      if (!attempt.sealed) continue;
      const opened = await openWithAny(attempt.sealed, keys);
      if (!opened) continue;
      openedFiles.push(name);
      usedIds.add(opened.key.id);
      first ??= { snapshot: opened.snapshot, local: attempt.local, key: opened.key };
      break;
    }
  }
  for (const entry of entries) {
    const value: unknown = await get(entry);
    if (!isEncryptedSnapshot(value)) continue;
    const opened = await openWithAny(value, keys);
    if (!opened) continue;
    openedEntries.push(entry);
    usedIds.add(opened.key.id);
    first ??= { snapshot: opened.snapshot, local: null, key: opened.key };
  }
  return first && { ...first, files: openedFiles, entries: openedEntries, usedIds };
}

/**
 * Stores the merged snapshot sealed with the page's key and reads it back; only then puts the
 * copy's program values back and drops the copies that opened (files renamed as recovered,
 * entries moved to recovered names once the move reads back). `replaceValues` removes the
 * current program values the copy lacks, as a recovery through the account does; otherwise the
 * copy's values only fill in those missing or not opening now.
 */
async function putBackRecovered(found: Found | null, merged: unknown, replaceValues: boolean): Promise<void> {
  await set(SNAPSHOT_KEY, await sealSnapshot(merged));
  const back: unknown = await get(SNAPSHOT_KEY);
  if (!isEncryptedSnapshot(back) || JSON.stringify(await openSnapshot(back)) !== JSON.stringify(merged)) {
    throw new Error("the copy didn't read back");
  }
  if (!found) return;

  if (found.local) {
    const opened = new Map<string, string>();
    for (const [k, v] of found.local) {
      if (!isOwnKey(k) || NEVER_CARRIED.has(k)) continue;
      const value = openStoredValue(k, v, found.key.raw);
      if (value !== null) opened.set(k, value);
    }
    if (replaceValues) {
      for (const k of rawLocalStorage.keys()) {
        if (isOwnKey(k) && !NEVER_CARRIED.has(k) && !opened.has(k)) rawLocalStorage.remove(k);
      }
    }
    for (const [k, v] of opened) {
      const now = rawLocalStorage.get(k);
      if (replaceValues || now === null || openStoredValue(k, now) === null) rawLocalStorage.set(k, sealStoredValue(k, v));
    }
  }

  for (const name of found.files) await unreadableRecovered(name).catch(() => null);
  const now = Date.now();
  for (const entry of found.entries) {
    const suffix = unreadableSnapshotSuffix(entry) || '0';
    const target = `${RECOVERED_PREFIX}${now}.${suffix}`;
    await set(target, await get(entry));
    if ((await get(target)) !== undefined) await del(entry);
  }
}

/**
 * Opens the copies this computer set aside with the earlier keys the account kept, merges them
 * with what was done since and reloads. False when there was nothing to open.
 */
export async function recoverUnreadableCopies(ctx: RecoveryContext): Promise<boolean> {
  const key = rawKey();
  if (!key) return false;
  const ownId = atRestKeyId(key);
  const files = await pairsOrEmpty('at_rest_unreadable_list');
  const entries = await unreadableSnapshotKeys();
  if (files.length === 0 && entries.length === 0) return false;

  const candidates: Candidate[] = [];
  for (const [id, text] of await pairsOrEmpty('at_rest_recovery_list')) {
    if (id === ownId) continue;
    const raw = openRecoveryRecord(text, ctx.dataKey, ctx.user, id);
    if (raw) candidates.push({ id, raw, platform: await importPlatformKey(raw) });
  }
  if (candidates.length === 0) return false;

  const found = await findOpenable(files, entries, candidates);
  if (!found) return false;
  if (recoveringCount() >= 1) return false;
  sessionStorage.setItem(RECOVERING_FLAG, String(recoveringCount() + 1));

  const merged = mergeRecoveredSnapshot(found.snapshot, ctx.currentSnapshot());
  setRecovering(true);
  // A save the writer worker already has may still land: it must land before the recovered copy.
  await sealedSavesSettled();
  try {
    await applyLanguage(resolveLanguage(localStorage.getItem(LANGUAGE_STORAGE_KEY), navigator.languages ?? []));
  } catch {
    // English
  }
  showBootNotice({ dark: systemDark(), title: t('atRest.recoveringTitle'), body: t('atRest.recoveringBody'), spinner: true });

  await putBackRecovered(found, merged, true);
  for (const id of found.usedIds) await recoveryForget(id).catch(() => null);
  (ctx.reload ?? (() => location.reload()))();
  return true;
}

/** The interim keys the keychain keeps, as candidates, today's own left out. */
async function interimCandidates(todayId: string): Promise<Candidate[]> {
  const out: Candidate[] = [];
  for (const text of await interimKeys()) {
    const raw = fromStandardBase64(text);
    if (!raw || raw.length !== 32 || atRestKeyId(raw) === todayId) continue;
    out.push({ id: atRestKeyId(raw), raw, platform: await importPlatformKey(raw) });
  }
  return out;
}

/**
 * Program values sealed under an interim key are sealed again with today's, each read back first;
 * they are the newer ones, so a copy coming back only fills in around them. True when one opened.
 */
function resealValues(interim: readonly Candidate[]): boolean {
  let any = false;
  for (const k of unopenedValues()) {
    const stored = rawLocalStorage.get(k);
    for (const c of stored === null ? [] : interim) {
      const value = openStoredValue(k, stored!, c.raw);
      if (value === null) continue;
      const sealed = sealStoredValue(k, value);
      if (openStoredValue(k, sealed) === value) rawLocalStorage.set(k, sealed);
      any = true;
      break;
    }
  }
  return any;
}

/**
 * At start, before the application runs: copies set aside earlier that open with today's key
 * (set aside while the keychain held another one) come back, merged with the stored snapshot as a
 * recovery through the account merges. What was written meanwhile under an interim key (the
 * keychain's key while those copies waited) opens with that key, counts as the newer data and is
 * sealed with today's. A stored snapshot that opens with neither is kept in a file first, and
 * nothing changes when that fails. Once nothing waits any more the interim keys are forgotten;
 * while something does, today's key is kept with them. True when the stored data changed.
 */
export async function recoverWithTodaysKey(): Promise<boolean> {
  const raw = rawKey();
  const platform = platformKey();
  if (!raw || !platform) return false;
  const files = await pairsOrEmpty('at_rest_unreadable_list');
  const entries = await unreadableSnapshotKeys();
  if (files.length === 0 && entries.length === 0 && !valuesUnderAnotherKey()) return false;
  const today: Candidate = { id: atRestKeyId(raw), raw, platform };
  const interim = await interimCandidates(today.id);
  const found = await findOpenable(files, entries, [today, ...interim]);

  const stored: unknown = await get(SNAPSHOT_KEY);
  const underInterim = isEncryptedSnapshot(stored) ? await openWithAny(stored, interim) : null;
  const resealed = resealValues(interim);
  if (!found && !underInterim) return resealed && (await settleInterimKeys(interim, today));

  let current: unknown = underInterim?.snapshot ?? stored ?? null;
  if (!underInterim && isEncryptedSnapshot(stored)) {
    try {
      current = await openSnapshot(stored);
    } catch {
      // Only the stored snapshot goes to the file: the copies that open are being put back.
      if (!(await keepWhatDoesNotOpen([SNAPSHOT_KEY]))) return false;
      current = null;
    }
  }
  await putBackRecovered(found, found ? mergeRecoveredSnapshot(found.snapshot, current) : current, false);
  await settleInterimKeys(interim, today);
  return true;
}

/**
 * After data came back: with no copy left waiting, no interim key is needed any more; otherwise
 * what is now sealed with today's key must open once the waiting copies' key is back, so today's
 * key is kept beside them. True.
 */
async function settleInterimKeys(interim: readonly Candidate[], today: Candidate): Promise<true> {
  const waiting = (await pairsOrEmpty('at_rest_unreadable_list')).length > 0 || (await unreadableSnapshotKeys()).length > 0;
  if (waiting) {
    await keepTodaysKeyAside();
  } else {
    for (const c of [...interim, today]) await forgetInterimKey(toStandardBase64(c.raw));
  }
  return true;
}

let triedThisLoad = false;

/**
 * Called by sync's start once a signed-in session has its data key: brings back copies set aside
 * under an earlier key, else deposits this computer's key for the account. True when the page
 * is reloading with recovered data.
 */
export async function recoverAtRestWithAccount(dataKey: Uint8Array, user: string, currentSnapshot: () => unknown, reload: () => void = () => location.reload()): Promise<boolean> {
  const key = rawKey();
  if (!inDesktopShell() || !key || atRestMode() !== 'on' || triedThisLoad) return false;
  triedThisLoad = true;
  const id = atRestKeyId(key);
  const records = await pairsOrEmpty('at_rest_recovery_list');
  try {
    if (await recoverUnreadableCopies({ dataKey, user, currentSnapshot, reload })) return true;
  } catch (error) {
    console.error("Quorvane: couldn't put this computer's old copy back", error);
    if (recoveringCount() >= 1) {
      reload();
      return true;
    }
  }
  const own = records.find(([rid]) => rid === id);
  if (!own || !openRecoveryRecord(own[1], dataKey, user, id)) {
    try {
      await recoverySave(id, JSON.stringify(sealRecoveryRecord(dataKey, user, key)));
    } catch (error) {
      console.error("Quorvane: couldn't keep this computer's key for the account", error);
    }
  }
  return false;
}

/** At sign-out: a signed-out computer keeps no record that a later account could open. */
export async function forgetAtRestRecovery(): Promise<void> {
  if (!inDesktopShell()) return;
  triedThisLoad = false;
  const key = rawKey();
  if (key) await recoveryForget(atRestKeyId(key)).catch(() => null);
}
