// @vitest-environment node
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { listen, type Listening } from './node';
import { createDevApi, type DevApi } from './server';
import { testPublicKeyText, type UpdateMode } from './updates';

interface Manifest {
  version: string;
  platforms: Record<string, { url: string; signature: string }>;
}

let devapi: DevApi;
let server: Listening;
let folder: string;

beforeEach(async () => {
  devapi = createDevApi();
  server = await listen(devapi, 0);
  folder = mkdtempSync(join(tmpdir(), 'devapi-updates-'));
});

afterEach(async () => {
  await server.close();
  rmSync(folder, { recursive: true, force: true });
});

async function manifest(mode: UpdateMode): Promise<Manifest> {
  devapi.configureUpdates({ mode, package: '#!/bin/sh\necho 1.7.0 > "$HOME/started"\n' });
  const answer = await fetch(`${server.origin}/latest.json`);
  expect(answer.status).toBe(200);
  return (await answer.json()) as Manifest;
}

/** Checks the package against its signature with minisign itself and the test build's key. */
async function minisignAccepts(entry: { url: string; signature: string }): Promise<boolean> {
  writeFileSync(join(folder, 'package'), Buffer.from(await (await fetch(entry.url)).arrayBuffer()));
  writeFileSync(join(folder, 'package.minisig'), Buffer.from(entry.signature, 'base64'));
  writeFileSync(join(folder, 'key.pub'), testPublicKeyText());
  try {
    execFileSync('minisign', ['-V', '-p', join(folder, 'key.pub'), '-m', join(folder, 'package')], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
}

describe('the stand-in update server', () => {
  it('signs with the key that the test build carries', () => {
    const printed = execFileSync('node', ['scripts/test-updater-key.mjs'], { encoding: 'utf8' });
    expect(Buffer.from(printed, 'base64').toString()).toBe(testPublicKeyText());
  });

  it.each<[UpdateMode, boolean]>([
    ['offer', true],
    ['badSignature', false],
    ['otherKey', false],
  ])('in mode %s offers 1.7.0 whose signature minisign accepts: %s', async (mode, accepted) => {
    const found = await manifest(mode);
    expect(found.version).toBe('1.7.0');
    const entry = found.platforms['linux-x86_64']!;
    expect(entry.url).toBe(`${server.origin}/updates/quorvane-1.7.0.AppImage`);
    expect(await minisignAccepts(entry)).toBe(accepted);
  });

  it('offers nothing, nothing for this platform, or fails, as told', async () => {
    expect((await manifest('none')).version).toBe('1.6.0');
    expect(Object.keys((await manifest('noPlatform')).platforms)).toEqual(['linux-riscv64']);
    devapi.configureUpdates({ mode: 'serverError' });
    expect((await fetch(`${server.origin}/latest.json`)).status).toBe(500);
    const refused = await fetch(`${server.origin}/__dev/updates`, { method: 'POST', body: JSON.stringify({ mode: 'sometimes' }) });
    expect(refused.status).toBe(400);
  });

  it('cuts a package short after announcing its length, or sends one without end', async () => {
    const url = (await manifest('shortBody')).platforms['linux-x86_64']!.url;
    const short = await fetch(url);
    expect(Number(short.headers.get('content-length'))).toBeGreaterThan(0);
    await expect(short.arrayBuffer()).rejects.toThrow();

    devapi.configureUpdates({ mode: 'endlessBody' });
    const endless = await fetch(url);
    const reader = endless.body!.getReader();
    let received = 0;
    while (received < 4 * 1024 * 1024) received += (await reader.read()).value?.length ?? 0;
    await reader.cancel();
    expect(received).toBeGreaterThanOrEqual(4 * 1024 * 1024);
  });
});
