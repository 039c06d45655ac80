import { createHash, createHmac, timingSafeEqual } from 'node:crypto';
import { decryptBytes, deriveSubkey, encryptBytes, fromB64url, KEY_BLOB_PLAINTEXT_MAX, randomBytes, toB64url, validSealedBlob } from '../web/sync';
import type { SealedBlob } from '../web/sync';
import type { Core, Ctx, Route } from './core';
import { signedIn } from './core';
import { bad, conflict, HttpError, isObject, json, noContent, readJson } from './http';
import type { KeyState } from './state';

const PROOF_WINDOW_MS = 5 * 60_000;
const B64_KEY = /^[A-Za-z0-9_-]{43}$/;

const isBlob = (v: unknown) => v === null || validSealedBlob(v, KEY_BLOB_PLAINTEXT_MAX);

function isWrappedKey(v: unknown): boolean {
  return isObject(v) && validSealedBlob(v, KEY_BLOB_PLAINTEXT_MAX) && typeof v.epk === 'string' && B64_KEY.test(v.epk) && typeof v.kid === 'string' && v.kid.length <= 16;
}

function isInt(v: unknown, min: number, max: number): boolean {
  return typeof v === 'number' && Number.isInteger(v) && v >= min && v <= max;
}

/** The service's side of the key-record check: shape, bounds and the fields each mode needs. */
/** `serverSeals`: a managed record may come without its server copy when the data key comes along. */
export function keyRecordOk(v: unknown, serverSeals = false): v is Record<string, unknown> {
  if (!isObject(v) || v.v !== 1 || (v.mode !== 'managed' && v.mode !== 'strict')) return false;
  if (![v.server, v.wrapped, v.recovery].every(isBlob)) return false;
  if (v.kdf !== null) {
    const k = v.kdf;
    if (!isObject(k) || k.name !== 'scrypt') return false;
    if (!isInt(k.N, 4096, 1_048_576) || !isInt(k.r, 1, 32) || !isInt(k.p, 1, 16)) return false;
  }
  if (v.salt !== null && (typeof v.salt !== 'string' || v.salt.length < 20 || v.salt.length > 44)) return false;
  if (v.mode === 'strict' && (v.wrapped === null || v.kdf === null || v.salt === null)) return false;
  if (v.mode === 'managed' && v.server === null && !serverSeals) return false;
  if (v.escrow !== null && !isWrappedKey(v.escrow)) return false;
  return typeof v.createdAt === 'number' && typeof v.updatedAt === 'number';
}

export function shareKeysOk(v: unknown): v is Record<string, unknown> {
  return (
    isObject(v) &&
    v.v === 1 &&
    typeof v.publicKey === 'string' &&
    B64_KEY.test(v.publicKey) &&
    validSealedBlob(v.privateKeyWrapped, KEY_BLOB_PLAINTEXT_MAX) &&
    typeof v.createdAt === 'number' &&
    Number.isFinite(v.createdAt)
  );
}

export function isWrapped(v: unknown): boolean {
  return isWrappedKey(v);
}

function serverKey(core: Core): Uint8Array {
  return fromB64url(core.state.serverKey);
}

/** The data key, when the service holds it (managed mode). */
function managedDataKey(core: Core, keys: KeyState): Uint8Array | null {
  const server = keys.record.server as SealedBlob | null;
  if (keys.record.mode !== 'managed' || !server) return null;
  return decryptBytes(serverKey(core), server, 'vesk-server');
}

const proofKeyOf = (dataKey: Uint8Array) => toB64url(deriveSubkey(dataKey, 'vesk-key-proof-v1'));

function sameText(a: string, b: string): boolean {
  const x = Buffer.from(a);
  const y = Buffer.from(b);
  return x.length === y.length && timingSafeEqual(x, y);
}

function proofOk(proofKey: string, recordText: string, proof: unknown, now: number): boolean {
  if (!isObject(proof) || typeof proof.ts !== 'number' || !Number.isFinite(proof.ts)) return false;
  if (Math.abs(now - proof.ts) > PROOF_WINDOW_MS || typeof proof.mac !== 'string') return false;
  const digest = createHash('sha256').update(recordText).digest('base64url');
  const mac = createHmac('sha256', fromB64url(proofKey)).update(`${proof.ts}:${digest}`).digest('base64url');
  return sameText(mac, proof.mac);
}

/** A new account's first key record: managed, its data key sealed with the server secret. */
function ensureKeys(core: Core, userId: string): KeyState {
  const existing = core.state.keys[userId];
  if (existing) return existing;
  const now = core.now();
  const dataKey = randomBytes(32);
  const keys: KeyState = {
    record: {
      v: 1,
      mode: 'managed',
      server: encryptBytes(serverKey(core), dataKey, 'vesk-server'),
      kdf: null,
      salt: null,
      wrapped: null,
      recovery: null,
      escrow: null,
      createdAt: now,
      updatedAt: now,
    },
    proofKey: proofKeyOf(dataKey),
    shareKeys: null,
  };
  core.state.keys[userId] = keys;
  core.changed();
  return keys;
}

function unlock(ctx: Ctx): Response {
  const { user } = signedIn(ctx);
  const keys = ensureKeys(ctx.core, user.id);
  const dataKey = managedDataKey(ctx.core, keys);
  return json({
    keys: keys.record,
    ...(dataKey ? { dataKey: toB64url(dataKey) } : {}),
    shareKeys: keys.shareKeys,
    needsProof: keys.proofKey === null,
  });
}

/** Every change of the record proves knowledge of the data key and needs a recent sign-in. */
async function putKeys(ctx: Ctx): Promise<Response> {
  const { user, session } = signedIn(ctx);
  const body = await readJson(ctx.request);
  if (ctx.core.now() - session.authAt > ctx.core.settings.reauthWindowMs) {
    throw new HttpError(403, 'reauth_required', 'Confirm it is you first: sign in again.');
  }
  const record = body.keys;
  if (!keyRecordOk(record, body.dataKey !== undefined)) throw bad('bad_key_record', 'The key record is not valid.');
  const keys = ensureKeys(ctx.core, user.id);
  let dataKey = managedDataKey(ctx.core, keys);
  if (body.dataKey !== undefined) {
    const given = typeof body.dataKey === 'string' && B64_KEY.test(body.dataKey) ? fromB64url(body.dataKey) : null;
    if (!given || given.length !== 32) throw bad('bad_data_key', 'The data key must be 32 bytes.');
    if (dataKey && toB64url(dataKey) !== body.dataKey) throw bad('bad_data_key', 'That is not this account’s key.');
    dataKey = given;
  }
  const known = dataKey ? proofKeyOf(dataKey) : keys.proofKey;
  const proofKey = known ?? (typeof body.proofKey === 'string' && B64_KEY.test(body.proofKey) ? body.proofKey : null);
  if (!proofKey) throw bad('bad_proof', 'A proof key is required.');
  if (body.proofKey !== undefined && body.proofKey !== proofKey) throw bad('bad_proof', 'The proof key does not match.');
  if (!proofOk(proofKey, JSON.stringify(record), body.proof, ctx.core.now())) {
    throw bad('bad_proof', 'The key record proof does not verify.');
  }
  const stored: Record<string, unknown> = { ...record };
  // Managed mode keeps the key sealed with the server secret; strict mode leaves no copy here.
  if (stored.mode === 'managed') {
    if (!dataKey) throw bad('bad_data_key', 'Standard mode needs the data key.');
    stored.server = encryptBytes(serverKey(ctx.core), dataKey, 'vesk-server');
  } else {
    stored.server = null;
  }
  keys.record = stored;
  keys.proofKey = proofKey;
  ctx.core.changed();
  return json({ keys: keys.record });
}

async function postProof(ctx: Ctx): Promise<Response> {
  const { user } = signedIn(ctx);
  const body = await readJson(ctx.request);
  if (typeof body.proofKey !== 'string' || !B64_KEY.test(body.proofKey)) throw bad('bad_proof', 'proofKey is required.');
  const keys = ensureKeys(ctx.core, user.id);
  const dataKey = managedDataKey(ctx.core, keys);
  const expected = dataKey ? proofKeyOf(dataKey) : keys.proofKey;
  if (expected && expected !== body.proofKey) throw conflict('proof_mismatch', 'That proof key does not match.');
  keys.proofKey = body.proofKey;
  ctx.core.changed();
  return noContent();
}

async function putShareKeys(ctx: Ctx): Promise<Response> {
  const { user } = signedIn(ctx);
  const body = await readJson(ctx.request);
  if (!shareKeysOk(body.keys)) throw bad('bad_share_keys', 'The share keys are not valid.');
  const keys = ensureKeys(ctx.core, user.id);
  // Made once per account: a second computer that creates them at the same moment gets the ones
  // already kept, or the lists sealed to those would no longer open anywhere.
  if (keys.shareKeys !== null) return json({ shareKeys: keys.shareKeys, created: false });
  keys.shareKeys = body.keys;
  ctx.core.changed();
  return json({ shareKeys: keys.shareKeys, created: true }, 201);
}

export function publicShareKey(core: Core, userId: string | null): string | null {
  if (!userId) return null;
  const key = core.state.keys[userId]?.shareKeys?.publicKey;
  return typeof key === 'string' ? key : null;
}

export const keyRoutes: Route[] = [
  ['POST', '/me/keys/unlock', unlock],
  ['PUT', '/me/keys', putKeys],
  ['POST', '/me/keys/proof', postProof],
  ['PUT', '/me/keys/share', putShareKeys],
];
