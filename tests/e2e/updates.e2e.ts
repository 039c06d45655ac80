// The update path as a user meets it: the toast offers the stand-in's 1.7.0, "Update and restart"
// puts the signed package in place of the program's image and relaunches into it. A copy stands
// in for the image; the package is a script that records its own start. The stand-in listens on a
// port of its own that only this file's programs are told, so other programs' checks never reach it.
import { chmodSync, existsSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { createDevApi, listen, type DevApi, type Listening } from '../../devapi';
import { button, freshHome, text, useProgram } from './harness';
import { frameDrawn } from './find';

const OLD_IMAGE = '#!/bin/sh\necho old > "$(dirname "$0")/started"\n';

let devapi: DevApi;
let service: Listening;
// What the stand-in served since the test began, with when, to tell which start asked on a failure.
let requests: { line: string; at: number }[] = [];
let testBegan = 0;
const programs = useProgram();

beforeAll(async () => {
  devapi = createDevApi({ log: (line) => requests.push({ line, at: Date.now() - testBegan }) });
  service = await listen(devapi, 0);
});
afterAll(async () => {
  await service?.close();
});
beforeEach(() => {
  devapi.reset();
  requests = [];
  testBegan = Date.now();
});

/** A home whose image stands in for the program's AppImage. */
function homeWithImage(): { env: Record<string, string>; image: string; started: string } {
  const env = freshHome();
  const image = join(env.HOME!, 'Quorvane.AppImage');
  writeFileSync(image, OLD_IMAGE);
  chmodSync(image, 0o750);
  return { env: { ...env, APPIMAGE: image, APPDIR: env.HOME!, QUORVANE_UPDATE_ENDPOINT: `${service.origin}/latest.json` }, image, started: join(env.HOME!, 'started') };
}

const newImage = (started: string) => `#!/bin/sh\necho "new $*" > '${started}'\n`;
const checks = () => requests.filter(({ line }) => line.startsWith('GET /latest.json')).map(({ line, at }) => `${line} at ${at} ms`);

describe('updating the program', () => {
  it('installs the signed package over the image and relaunches into it', async () => {
    const { env, image, started } = homeWithImage();
    devapi.configureUpdates({ mode: 'offer', version: '1.7.0', package: newImage(started) });
    const d = (await programs.start(env)).driver;
    await frameDrawn(d);
    await text(d, 'Quorvane 1.7.0 is available');
    await (await button(d, 'Update and restart')).click();

    const deadline = Date.now() + 60_000;
    while (!existsSync(started) && Date.now() < deadline) await new Promise((r) => setTimeout(r, 200));
    expect(readFileSync(started, 'utf8')).toMatch(/^new .*--automation/);
    expect(readFileSync(image, 'utf8')).toBe(newImage(started));
    expect(statSync(image).mode & 0o777).toBe(0o750);
  }, 180_000);

  it('leaves the image alone when the signature does not hold, and says why', async () => {
    const { env, image, started } = homeWithImage();
    devapi.configureUpdates({ mode: 'badSignature', version: '1.7.0', package: newImage(started) });
    const d = (await programs.start(env)).driver;
    await frameDrawn(d);
    await (await button(d, 'Update and restart')).click();
    await text(d, "Update failed: the update's signature does not match the package");
    expect(readFileSync(image, 'utf8')).toBe(OLD_IMAGE);
    expect(existsSync(started)).toBe(false);
  }, 180_000);

  it('never asks the update server when a package manager keeps the program', async () => {
    const { env } = homeWithImage();
    const marker = join(env.HOME!, 'managed-install');
    writeFileSync(marker, '');
    devapi.configureUpdates({ mode: 'offer' });
    const d = (await programs.start({ ...env, QUORVANE_MANAGED_INSTALL_MARKER: marker })).driver;
    await frameDrawn(d);
    await (await button(d, 'Settings')).click();
    await (await button(d, 'Updates')).click();
    // Past the first automatic check's moment.
    await new Promise((r) => setTimeout(r, 6_000));
    await text(d, "Your system's package manager keeps Quorvane up to date");
    expect(checks()).toEqual([]);
  }, 180_000);
});
