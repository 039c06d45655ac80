// The stand-in for the maker's update server: the manifest "/latest.json" the program's updater
// reads, and the packages it links to, signed by Debian's `minisign` with the test build's
// updater key (or, by a knob, with another). The manifest's format is the updater's own:
//   {"version", "notes", "pub_date",
//    "platforms": {"linux-x86_64": {"url", "signature": Base64 of the .minisig file's text}}}
import { execFileSync } from 'node:child_process';
import { createPrivateKey, createPublicKey } from 'node:crypto';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { blake2b } from '@noble/hashes/blake2.js';
import appManifest from '../manifest/app.json';
import type { Ctx, Route } from './core';
import { HttpError, json, noContent, readJson } from './http';

/** What the stand-in does when asked for an update; "none" until a test says otherwise. */
export const UPDATE_MODES = [
  'none', // the manifest's version is the running one
  'offer', // a newer version, properly signed
  'badSignature', // the signature is of other bytes
  'otherKey', // signed, but by a key the program does not trust
  'shortBody', // the package's answer announces its whole length and ends half way
  'endlessBody', // the package's answer never ends (until the client lets go, or 1 GiB)
  'noPlatform', // a newer version without a package for Linux
  'serverError', // "/latest.json" answers 500
] as const;
export type UpdateMode = (typeof UPDATE_MODES)[number];

export interface UpdateRelease {
  mode: UpdateMode;
  version: string;
  /** The package's bytes; in the program's tests, a script standing in for its image. */
  package: string;
}

/** The version the program runs, so "none" offers nothing. */
export const RUNNING_VERSION: string = appManifest.identity.version;
const ENDLESS_CAP = 1024 ** 3;

// The test build's updater key (scripts/test-updater-key.mjs prints its public half): public test
// data, signing nothing outside the tests.
const TEST_KEY_SEED = Buffer.alloc(32, 0x51);
const TEST_KEY_ID = Buffer.from('5155455354455354', 'hex');

function publicKeyOf(seed: Buffer): Buffer {
  const pkcs8 = Buffer.concat([Buffer.from('302e020100300506032b657004220420', 'hex'), seed]);
  const jwk = createPublicKey(createPrivateKey({ key: pkcs8, format: 'der', type: 'pkcs8' })).export({ format: 'jwk' });
  return Buffer.from(jwk.x ?? '', 'base64url');
}

/** The public-key file's text of the test build's key, as minisign writes one. */
export function testPublicKeyText(): string {
  const body = Buffer.concat([Buffer.from('Ed'), Buffer.from(TEST_KEY_ID).reverse(), publicKeyOf(TEST_KEY_SEED)]);
  return `untrusted comment: minisign public key ${TEST_KEY_ID.toString('hex').toUpperCase()}\n${body.toString('base64')}\n`;
}

/** An unencrypted minisign secret-key file for the test key, so `minisign -S` signs without a prompt. */
function testSecretKeyText(): string {
  const algorithm = Buffer.from('Ed');
  const keyNumber = Buffer.from(TEST_KEY_ID).reverse();
  const secret = Buffer.concat([TEST_KEY_SEED, publicKeyOf(TEST_KEY_SEED)]);
  const checksum = Buffer.from(blake2b(Buffer.concat([algorithm, keyNumber, secret]), { dkLen: 32 }));
  const body = Buffer.concat([
    algorithm,
    Buffer.alloc(2), // no key derivation: the key is stored in the clear
    Buffer.from('B2'),
    Buffer.alloc(32 + 8 + 8), // salt and limits, unused without derivation
    keyNumber,
    secret,
    checksum,
  ]);
  return `untrusted comment: quorvane test key\n${body.toString('base64')}\n`;
}

/** Signs `bytes` with minisign; `otherKey` with a pair made for the occasion. Answers the .minisig text. */
function minisign(bytes: Buffer, trustedComment: string, otherKey: boolean): string {
  const dir = mkdtempSync(join(tmpdir(), 'devapi-sign-'));
  try {
    const key = join(dir, 'key');
    if (otherKey) execFileSync('minisign', ['-G', '-W', '-p', join(dir, 'pub'), '-s', key], { stdio: 'ignore' });
    else writeFileSync(key, testSecretKeyText(), { mode: 0o600 });
    writeFileSync(join(dir, 'package'), bytes);
    execFileSync('minisign', ['-S', '-s', key, '-m', join(dir, 'package'), '-x', join(dir, 'sig'), '-t', trustedComment], {
      stdio: 'ignore',
    });
    return readFileSync(join(dir, 'sig'), 'utf8');
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

export interface UpdateServer {
  readonly routes: Route[];
  /** The knob: POST /__dev/updates with any of the release's fields. */
  configure(change: Partial<UpdateRelease>): UpdateRelease;
  reset(): void;
}

const DEFAULT_RELEASE: UpdateRelease = { mode: 'none', version: '1.7.0', package: '#!/bin/sh\nexit 0\n' };

export function createUpdateServer(): UpdateServer {
  let release: UpdateRelease = { ...DEFAULT_RELEASE };
  const configure = (change: Partial<UpdateRelease>): UpdateRelease => (release = { ...release, ...change });
  // Signing starts a process; one signature per release is enough.
  let signed: { key: string; signature: string } | null = null;

  const packageBytes = () => Buffer.from(release.package, 'utf8');

  function signature(): string {
    const key = JSON.stringify(release);
    if (signed?.key !== key) {
      const bytes = release.mode === 'badSignature' ? Buffer.concat([packageBytes(), Buffer.from('\n')]) : packageBytes();
      const text = minisign(bytes, `quorvane ${release.version}`, release.mode === 'otherKey');
      signed = { key, signature: Buffer.from(text).toString('base64') };
    }
    return signed.signature;
  }

  function manifest(ctx: Ctx): Response {
    if (release.mode === 'serverError') throw new HttpError(500, 'server_error', 'The release host is down.');
    const version = release.mode === 'none' ? RUNNING_VERSION : release.version;
    const entry = () => ({ url: `${ctx.url.origin}/updates/quorvane-${version}.AppImage`, signature: signature() });
    const platforms = release.mode === 'noPlatform' ? { 'linux-riscv64': entry() } : { 'linux-x86_64': entry(), 'linux-aarch64': entry() };
    return json({ version, notes: `Quorvane ${version}`, pub_date: '2026-12-01T00:00:00Z', platforms });
  }

  function packageAnswer(): Response {
    const bytes = packageBytes();
    const headers = { 'content-type': 'application/octet-stream' };
    if (release.mode === 'shortBody') {
      const half = bytes.subarray(0, Math.floor(bytes.length / 2));
      let given = false;
      const body = new ReadableStream<Uint8Array>({
        pull(controller) {
          if (given) return controller.error(new Error('cut short'));
          given = true;
          controller.enqueue(new Uint8Array(half));
        },
      });
      return new Response(body, { headers: { ...headers, 'content-length': String(bytes.length) } });
    }
    if (release.mode === 'endlessBody') {
      let sent = 0;
      const chunk = new Uint8Array(64 * 1024).fill(0x23);
      const body = new ReadableStream<Uint8Array>({
        pull(controller) {
          if (sent >= ENDLESS_CAP) return controller.close();
          sent += chunk.length;
          controller.enqueue(chunk);
        },
      });
      return new Response(body, { headers });
    }
    return new Response(new Uint8Array(bytes), { headers: { ...headers, 'content-length': String(bytes.length) } });
  }

  return {
    routes: [
      ['GET', '/latest.json', manifest],
      ['GET', '/updates/:name', packageAnswer],
      [
        'POST',
        '/__dev/updates',
        async (ctx) => {
          const body = await readJson(ctx.request);
          const change: Partial<UpdateRelease> = {};
          if (body.mode !== undefined) {
            if (!(UPDATE_MODES as readonly unknown[]).includes(body.mode)) throw new HttpError(400, 'bad_release', `mode is one of ${UPDATE_MODES.join(', ')}.`);
            change.mode = body.mode as UpdateMode;
          }
          if (typeof body.version === 'string') change.version = body.version;
          if (typeof body.package === 'string') change.package = body.package;
          configure(change);
          return noContent();
        },
      ],
    ],
    configure,
    reset: () => void (release = { ...DEFAULT_RELEASE }),
  };
}
