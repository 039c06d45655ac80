import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { useBrowser } from './browserKit';

declare global {
  interface Window {
    photosUnderTest: { corners(base64: string): Promise<{ w: number; h: number; corners: string[] }> };
  }
}

const kit = useBrowser();
let page: Page;
const folder = mkdtempSync(join(tmpdir(), 'photos-'));

// The stored pixels for each orientation: what the viewer's turn or mirror brings back upright.
const STORED: Readonly<Record<number, readonly string[]>> = {
  1: [],
  2: ['-flop'],
  3: ['-rotate', '180'],
  4: ['-flip'],
  5: ['-transpose'],
  6: ['-rotate', '-90'],
  7: ['-transverse'],
  8: ['-rotate', '90'],
};

/** An EXIF block holding only the orientation, placed right after the JPEG's start marker. */
function withOrientation(jpeg: Buffer, orientation: number): Buffer {
  const tiff = Buffer.from([0x4d, 0x4d, 0, 0x2a, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, orientation, 0, 0, 0, 0, 0, 0]);
  const body = Buffer.concat([Buffer.from('Exif\0\0', 'latin1'), tiff]);
  const length = Buffer.alloc(2);
  length.writeUInt16BE(body.length + 2);
  return Buffer.concat([jpeg.subarray(0, 2), Buffer.from([0xff, 0xe1]), length, body, jpeg.subarray(2)]);
}

function fixture(orientation: number): string {
  const upright = join(folder, 'upright.png');
  // 2,400 × 1,200, upright: red, green on top; blue, white below.
  execFileSync('convert', [
    '-size',
    '1200x600',
    'xc:red',
    '-size',
    '1200x600',
    'xc:lime',
    '+append',
    '(',
    '-size',
    '1200x600',
    'xc:blue',
    '-size',
    '1200x600',
    'xc:white',
    '+append',
    ')',
    '-append',
    upright,
  ]);
  const out = join(folder, `o${orientation}.jpg`);
  execFileSync('convert', [upright, ...STORED[orientation]!, '-strip', out]);
  return withOrientation(readFileSync(out), orientation).toString('base64');
}

beforeAll(async () => {
  page = await kit.browser.newPage();
  await page.goto(`${kit.origin}/fixture/photos.html`);
});

afterAll(() => rmSync(folder, { recursive: true, force: true }));

it.each([1, 2, 3, 4, 5, 6, 7, 8])('a JPEG with orientation %i comes out upright within 1,600 px', async (orientation) => {
  const result = await page.evaluate((b64) => window.photosUnderTest.corners(b64), fixture(orientation));
  expect(result).toEqual({ w: 1600, h: 800, corners: ['100', '010', '001', '111'] });
});
