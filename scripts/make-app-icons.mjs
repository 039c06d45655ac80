#!/usr/bin/env node
// Draws the app icons: for every icon of the catalogue in web/celebrate/appIcons.ts, a 64 and a
// 512 pixel full square and a 512 pixel dock picture (the rounded square on a transparent margin).
// The SVGs are rendered with rsvg-convert (Debian's librsvg2-bin). The PNGs are committed, so a
// build never runs this; run it again only when the catalogue or the drawing changes.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const root = new URL('..', import.meta.url).pathname;
const out = join(root, 'web/public/app-icons');

/** The catalogue's entries, read from its source so that the colours have one home. */
export function readCatalogue(source) {
  const entry = /icon\('(\w+)', '[\w.]+', \['(#[0-9a-f]{6})', '(#[0-9a-f]{6})'\], '(#[0-9a-f]{6})'(.*)\),?$/gm;
  return [...source.matchAll(entry)].map(([, id, top, bottom, fg, more = '']) => ({
    id,
    bg: [top, bottom],
    fg,
    texture: /texture: '(\w+)'/.exec(more)?.[1] ?? null,
    seasonal: /seasonal: '(\w+)'/.exec(more)?.[1] ?? null,
  }));
}

// A small generator of fixed numbers, so the textures are the same on every run.
function numbers(seed) {
  let s = seed >>> 0;
  return () => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return s / 4294967296;
  };
}

const r1 = (x) => Math.round(x * 10) / 10;

function metal(icon) {
  const rnd = numbers(icon.id.length * 7919 + icon.bg[0].charCodeAt(1));
  const lines = [];
  for (let y = 4; y < 512; y += 3) {
    lines.push(`<rect x="0" y="${y}" width="512" height="1.2" fill="${rnd() < 0.5 ? '#ffffff' : '#000000'}" opacity="${r1(0.02 + rnd() * 0.05)}"/>`);
  }
  return `<g>${lines.join('')}</g>` + `<rect width="512" height="512" fill="url(#sheen)"/>`;
}

function crystal(icon) {
  const rnd = numbers(icon.id.charCodeAt(0) * 131 + icon.id.length);
  // Facets: triangles between points of a jittered grid, each lit a little differently.
  const step = 128;
  const pts = [];
  for (let j = 0; j <= 4; j++) {
    const row = [];
    for (let i = 0; i <= 4; i++) {
      const edge = i === 0 || j === 0 || i === 4 || j === 4;
      row.push([i * step + (edge ? 0 : (rnd() - 0.5) * 70), j * step + (edge ? 0 : (rnd() - 0.5) * 70)]);
    }
    pts.push(row);
  }
  const tris = [];
  for (let j = 0; j < 4; j++) {
    for (let i = 0; i < 4; i++) {
      const [a, b, c, d] = [pts[j][i], pts[j][i + 1], pts[j + 1][i + 1], pts[j + 1][i]];
      for (const tri of [
        [a, b, c],
        [a, c, d],
      ]) {
        const light = rnd();
        const colour = light < 0.5 ? '#ffffff' : '#000000';
        const opacity = light < 0.5 ? 0.04 + light * 0.22 : 0.03 + (light - 0.5) * 0.16;
        tris.push(`<path d="M${tri.map(([x, y]) => `${r1(x)},${r1(y)}`).join(' L')} Z" fill="${colour}" opacity="${r1(opacity * 100) / 100}"/>`);
      }
    }
  }
  return `<g>${tris.join('')}</g><rect width="512" height="512" fill="url(#sheen)"/>`;
}

function seasonalDecoration(icon) {
  const rnd = numbers(icon.id.length * 31);
  const dots = [];
  const count = icon.seasonal === 'newYearIcon' ? 26 : 34;
  for (let i = 0; i < count; i++) {
    const x = rnd() * 512;
    const y = rnd() * 512;
    // Keep the middle free for the mark.
    if (x > 110 && x < 400 && y > 120 && y < 420) continue;
    const r = icon.seasonal === 'newYearIcon' ? 1.5 + rnd() * 3 : 2 + rnd() * 5;
    const colour = icon.seasonal === 'newYearIcon' && rnd() < 0.5 ? icon.fg : '#ffffff';
    dots.push(`<circle cx="${r1(x)}" cy="${r1(y)}" r="${r1(r)}" fill="${colour}" opacity="${r1(0.35 + rnd() * 0.5)}"/>`);
  }
  return `<g>${dots.join('')}</g>`;
}

const TICK = 'M150 236 L222 306 L364 154';
const BAR = 'M176 372 H336';

/** The mark: a tick over a short bar, lifted off the background by a soft shadow. */
function mark(fg) {
  const strokes = (colour, barOpacity) => `<path d="${TICK}" stroke="${colour}" stroke-width="46"/><path d="${BAR}" stroke="${colour}" stroke-width="30" opacity="${barOpacity}"/>`;
  return `<g fill="none" stroke-linecap="round" stroke-linejoin="round">` + `<g opacity="0.22" transform="translate(0 8)" filter="url(#blur)">${strokes('#000', 1)}</g>` + strokes(fg, 0.78) + `</g>`;
}

/** The square design of an icon, 512 units wide, clipped to `shape`. */
function face(icon, shape) {
  const [top, bottom] = icon.bg;
  const texture = icon.texture === 'metal' ? metal(icon) : icon.texture === 'crystal' ? crystal(icon) : '';
  return (
    `<defs>` +
    `<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>` +
    `<linearGradient id="sheen" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0.28"/><stop offset="0.45" stop-color="#fff" stop-opacity="0"/><stop offset="0.55" stop-color="#fff" stop-opacity="0.12"/><stop offset="1" stop-color="#000" stop-opacity="0.12"/></linearGradient>` +
    `<radialGradient id="glow" cx="0.5" cy="0" r="0.9"><stop offset="0" stop-color="#fff" stop-opacity="0.22"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>` +
    // Filter regions in user space: librsvg draws nothing for a bounding-box region of a stroked group.
    `<filter id="blur" filterUnits="userSpaceOnUse" x="0" y="0" width="512" height="512"><feGaussianBlur stdDeviation="10"/></filter>` +
    `<clipPath id="shape">${shape}</clipPath>` +
    `</defs>` +
    `<g clip-path="url(#shape)">` +
    `<rect width="512" height="512" fill="url(#bg)"/>` +
    `<rect width="512" height="512" fill="url(#glow)"/>` +
    texture +
    (icon.seasonal ? seasonalDecoration(icon) : '') +
    mark(icon.fg) +
    `</g>`
  );
}

function squareSvg(icon) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">${face(icon, '<rect width="512" height="512"/>')}</svg>`;
}

// The dock picture: a rounded square of 412 units inside 512, with a soft shadow under it.
function dockSvg(icon) {
  const inner = `<rect width="512" height="512" rx="112"/>`;
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">` +
    `<defs><filter id="shadow" filterUnits="userSpaceOnUse" x="0" y="0" width="512" height="512"><feGaussianBlur stdDeviation="9"/></filter></defs>` +
    `<rect x="50" y="54" width="412" height="412" rx="90" fill="#000" opacity="0.3" filter="url(#shadow)"/>` +
    `<svg x="50" y="46" width="412" height="412" viewBox="0 0 512 512">${face(icon, inner)}` +
    `<rect x="1.5" y="1.5" width="509" height="509" rx="111" fill="none" stroke="#fff" stroke-opacity="0.18" stroke-width="3"/></svg>` +
    `</svg>`
  );
}

function render(svg, size, target, dir) {
  const file = join(dir, 'icon.svg');
  writeFileSync(file, svg);
  execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-f', 'png', '-o', target, file]);
}

function main() {
  const icons = readCatalogue(readFileSync(join(root, 'web/celebrate/appIcons.ts'), 'utf8'));
  if (icons.length !== 21) throw new Error(`expected 21 icons in the catalogue, read ${icons.length}`);
  const dir = mkdtempSync(join(tmpdir(), 'app-icons-'));
  try {
    for (const icon of icons) {
      render(squareSvg(icon), 64, join(out, `${icon.id}-64.png`), dir);
      render(squareSvg(icon), 512, join(out, `${icon.id}-512.png`), dir);
      render(dockSvg(icon), 512, join(out, `${icon.id}-dock-512.png`), dir);
    }
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  console.log(`${icons.length * 3} pictures in ${out}`);
}

main();
