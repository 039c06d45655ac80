// The page's data key: where it comes from, whether this device remembers it, and the key record.
import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import { t } from '../i18n';
import { API_BASE_URL, api } from './api';
import { fromB64url, KEY_BYTES, toB64url } from '../model';
import { createCipher, type EntityCipher } from './entityCipher';
import {
  LABEL_ESCROW,
  deriveKeyProof,
  enableStrictMode,
  escrowKeyId,
  escrowWrap,
  rewrapWithPassphrase,
  setEscrow,
  signKeyRecord,
  unlockWithPassphrase,
  unlockWithRecoveryCode,
  validateKeyRecord,
  WrongPassphraseError,
  type KeyRecord,
} from './keyScheme';

export type KeyStatus = 'none' | 'unlocking' | 'unlocked' | 'locked' | 'error';

/** The account's sharing key pair as the service keeps it; the sharing subsystem reads it. */
export type ShareKeys = Record<string, unknown>;

export interface KeyState {
  readonly status: KeyStatus;
  readonly record: KeyRecord | null;
  readonly escrowPublicKey: string | null;
  readonly shareKeys: ShareKeys | null;
  readonly error: string | null;
  readonly keyMismatch: boolean;
  readonly needsProof: boolean;
}

export const DEK_KEY = 'quorvane.dek.v1';

/**
 * The id of the one escrow key this build accepts, chosen with the service the build talks to.
 * The release key's id is not set yet, so a release build offers no support recovery.
 */
const ESCROW_FINGERPRINTS: Readonly<Record<string, string>> = {
  'http://127.0.0.1:8787': 'BtZm6EsgJVA',
};
export const ESCROW_KEY_FINGERPRINT: string | null = ESCROW_FINGERPRINTS[API_BASE_URL] ?? null;

const INITIAL: KeyState = {
  status: 'none',
  record: null,
  escrowPublicKey: null,
  shareKeys: null,
  error: null,
  keyMismatch: false,
  needsProof: false,
};

export const keyStore = createStore<KeyState>()(() => INITIAL);

export function useKeys<T>(select: (state: KeyState) => T): T {
  return useStore(keyStore, select);
}

let dataKey: Uint8Array | null = null;
let cipher: EntityCipher | null = null;
/**
 * Counts the times the key was let go (sign-out, locking). A reply that comes back after one
 * belongs to a session that has ended and must not bring the key back.
 */
let generation = 0;

export function currentDataKey(): Uint8Array | null {
  return dataKey;
}

export function currentCipher(): EntityCipher | null {
  return cipher;
}

function errorText(error: unknown): string {
  return error instanceof Error && error.message ? error.message : String(error);
}

function rememberedKey(): Uint8Array | null {
  try {
    const text = localStorage.getItem(DEK_KEY);
    if (!text) return null;
    const key = fromB64url(text);
    return key.length === KEY_BYTES ? key : null;
  } catch {
    return null;
  }
}

/** The account's share keys as the service last confirmed them; sharing makes them once per account. */
export function rememberShareKeys(keys: ShareKeys | null): void {
  keyStore.setState({ shareKeys: keys });
}

export function setDataKey(key: Uint8Array | null, remember = true): void {
  dataKey = key;
  cipher = key ? createCipher(key) : null;
  if (key === null) localStorage.removeItem(DEK_KEY);
  else if (remember) localStorage.setItem(DEK_KEY, toB64url(key));
}

/**
 * Only the escrow key this build was made for is used. A build without a fingerprint trusts
 * none: taking whatever key the service sends would let the service collect escrow copies.
 */
export function checkEscrowKey(publicKey: string | null | undefined, fingerprint: string | null = ESCROW_KEY_FINGERPRINT): string | null {
  if (!publicKey) return null;
  let id: string | null;
  try {
    id = escrowKeyId(publicKey);
  } catch {
    id = null;
  }
  if (fingerprint && id === fingerprint) return publicKey;
  console.warn("escrow: the server's recovery key is not the one this app was built for; support recovery is off");
  return null;
}

function isShareKeys(value: unknown): value is ShareKeys {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

async function sendProofIfNeeded(): Promise<void> {
  if (!keyStore.getState().needsProof || !dataKey) return;
  const held = generation;
  keyStore.setState({ needsProof: false });
  try {
    await api.postKeyProof(toB64url(deriveKeyProof(dataKey)));
  } catch {
    if (held === generation) keyStore.setState({ needsProof: true });
  }
}

interface KeyReply {
  record: KeyRecord;
  /** The data key the service offers; only a managed record's is ever taken. */
  offered: Uint8Array | null;
  shareKeys: ShareKeys | null;
  needsProof: boolean;
}

/** The parts of an unlock reply this device uses; null when the reply cannot be used at all. */
function readKeyReply(reply: unknown): KeyReply | null {
  if (typeof reply !== 'object' || reply === null) return null;
  const r = reply as Record<string, unknown>;
  const record = validateKeyRecord(r.keys);
  if (!record) return null;
  let offered: Uint8Array | null = null;
  if (record.mode === 'managed' && r.dataKey !== undefined && r.dataKey !== null) {
    try {
      offered = typeof r.dataKey === 'string' ? fromB64url(r.dataKey) : null;
    } catch {
      offered = null;
    }
    if (offered?.length !== KEY_BYTES) return null;
  }
  return { record, offered, shareKeys: isShareKeys(r.shareKeys) ? r.shareKeys : null, needsProof: r.needsProof === true };
}

/** Without a usable reply this device works from the key it remembers, or reports the error. */
function keysUnavailable(remembered: Uint8Array | null, error: string): void {
  if (remembered) {
    setDataKey(remembered, false);
    keyStore.setState({ status: 'unlocked', error });
  } else {
    keyStore.setState({ status: 'error', error });
  }
}

export async function loadKeys(): Promise<void> {
  const held = generation;
  keyStore.setState({ status: 'unlocking', error: null });
  const remembered = rememberedKey();
  let reply: unknown;
  let escrow: string | null;
  try {
    [escrow, reply] = await Promise.all([
      api.config().then(
        (config) => checkEscrowKey(typeof config?.escrowPublicKey === 'string' ? config.escrowPublicKey : null),
        () => null,
      ),
      api.unlockKeys(),
    ]);
  } catch (error) {
    if (held === generation) keysUnavailable(remembered, errorText(error));
    return;
  }
  // The session this load was for has ended meanwhile: its key stays gone.
  if (held !== generation) return;
  const read = readKeyReply(reply);
  if (!read) return keysUnavailable(remembered, t('keys.badKeyReply'));
  keyStore.setState({ record: read.record, escrowPublicKey: escrow, shareKeys: read.shareKeys, needsProof: read.needsProof });
  const { offered } = read;
  if (offered) {
    const differs = remembered !== null && toB64url(remembered) !== toB64url(offered);
    if (differs) {
      console.warn("keys: the server's data key is not the one remembered on this device");
      setDataKey(remembered, false);
    } else {
      setDataKey(offered, true);
    }
    keyStore.setState({ status: 'unlocked', keyMismatch: differs });
    return;
  }
  if (remembered) {
    setDataKey(remembered, false);
    keyStore.setState({ status: 'unlocked', keyMismatch: false });
    await sendProofIfNeeded();
    return;
  }
  // A managed account always comes with its key; one without cannot be unlocked by a passphrase.
  if (read.record.mode === 'managed') return keysUnavailable(null, t('keys.badKeyReply'));
  keyStore.setState({ status: 'locked' });
}

export interface UnlockRequest {
  passphrase?: string;
  recoveryCode?: string;
  remember: boolean;
}

export async function unlockDataKey({ passphrase, recoveryCode, remember }: UnlockRequest): Promise<void> {
  const { record } = keyStore.getState();
  if (!record) throw new Error(t('keys.noKeyRecord'));
  const held = generation;
  let key: Uint8Array;
  try {
    key = recoveryCode ? unlockWithRecoveryCode(record, recoveryCode) : await unlockWithPassphrase(record, passphrase ?? '');
  } catch (error) {
    if (!(error instanceof WrongPassphraseError)) throw error;
    throw new Error(t(recoveryCode ? 'keys.thatRecoveryCodeIsNotRight' : 'keys.thatPassphraseIsNotRight'), { cause: error });
  }
  if (held !== generation) return;
  setDataKey(key, remember);
  keyStore.setState({ status: 'unlocked', error: null });
  await sendProofIfNeeded();
}

export function lockThisDevice(): void {
  generation++;
  setDataKey(null);
  keyStore.setState({ status: 'locked' });
}

export function resetKeys(): void {
  generation++;
  setDataKey(null);
  keyStore.setState(INITIAL);
}

function needKey(): { record: KeyRecord; key: Uint8Array } {
  const { record } = keyStore.getState();
  if (!dataKey) throw new Error(t('keys.unlockFirst'));
  if (!record) throw new Error(t('keys.noKeyRecord'));
  return { record, key: dataKey };
}

export async function saveKeyRecord(record: KeyRecord, extra: { dataKey?: string } = {}): Promise<void> {
  if (!dataKey) throw new Error(t('keys.unlockFirst'));
  const held = generation;
  const proofKey = deriveKeyProof(dataKey);
  const proof = signKeyRecord(proofKey, JSON.stringify(record), Date.now());
  const reply = await api.putKeys({
    keys: record,
    proof,
    ...(record.mode === 'strict' ? { proofKey: toB64url(proofKey) } : {}),
    ...extra,
  });
  if (held === generation) keyStore.setState({ record: validateKeyRecord(reply.keys) ?? record });
}

export async function turnOnStrictMode(passphrase: string, keep: boolean): Promise<string> {
  const { record, key } = needKey();
  const escrow = keyStore.getState().escrowPublicKey;
  const next = await enableStrictMode(record, key, passphrase, { escrowPublicKey: keep && escrow ? escrow : null, now: Date.now() });
  await saveKeyRecord(next.record);
  return next.recoveryCode;
}

export async function changePassphrase(passphrase: string): Promise<string> {
  const { record, key } = needKey();
  if (record.mode !== 'strict') throw new Error(t('keys.strictModeIsNotOn'));
  const next = await rewrapWithPassphrase(record, key, passphrase, Date.now());
  await saveKeyRecord(next.record);
  return next.recoveryCode;
}

export async function turnOffStrictMode(): Promise<void> {
  const { record, key } = needKey();
  const escrow = keyStore.getState().escrowPublicKey;
  const managed: KeyRecord = {
    ...record,
    mode: 'managed',
    server: null,
    kdf: null,
    salt: null,
    wrapped: null,
    recovery: null,
    escrow: escrow ? escrowWrap(key, escrow, LABEL_ESCROW) : null,
    updatedAt: Date.now(),
  };
  await saveKeyRecord(managed, { dataKey: toB64url(key) });
  setDataKey(key, true);
}

export async function setSupportRecovery(on: boolean): Promise<void> {
  const { record, key } = needKey();
  const escrow = keyStore.getState().escrowPublicKey;
  const next = setEscrow(record, key, on ? escrow : null, Date.now());
  await saveKeyRecord(next, record.mode === 'managed' ? { dataKey: toB64url(key) } : {});
}
