// The 23 landscapes of the done picture. Each is drawn from its own seeded generator, so a day's
// picture is the same on every device and every time it is opened.
import {
  SCENE_H as H,
  SCENE_W as W,
  band,
  between,
  burst,
  clouds,
  crescent,
  finish,
  forestRow,
  glowDisc,
  house,
  lightPath,
  n,
  peaks,
  pine,
  ridge,
  ridgeHeights,
  roundTree,
  sketch,
  sky,
  snowfall,
  stars,
  water,
  type Drawing,
  type Sketch,
} from './kit';

export const EVERYDAY_SCENES = ['hills', 'sea', 'night', 'dunes', 'lake', 'aurora', 'fields', 'forest', 'city', 'autumn'] as const;
/** Scenes that a level unlocks, with that level, lowest first. */
export const SCENE_UNLOCK_LEVELS = [
  [5, 'snow'],
  [10, 'blossom'],
  [15, 'lighthouse'],
  [20, 'canyon'],
  [25, 'waterfall'],
  [30, 'islands'],
  [40, 'balloons'],
  [50, 'galaxy'],
] as const;
export const SEASONAL_SCENES = ['christmasVillage', 'christmasEve', 'christmasDay', 'firstSunrise', 'newYearEve'] as const;

export type SceneName = (typeof EVERYDAY_SCENES)[number] | (typeof SCENE_UNLOCK_LEVELS)[number][1] | (typeof SEASONAL_SCENES)[number];

type Draw = (s: Sketch) => Drawing;

function hills(s: Sketch): Drawing {
  sky(s, [
    [0, '#8ecbf5'],
    [0.55, '#d9efff'],
    [1, '#fff4dc'],
  ]);
  glowDisc(s, between(s, 220, 860), between(s, 260, 420), 70, '#fff6cf', '#ffe9a0');
  clouds(s, 4, 160, 520, '#ffffff', 0.85);
  ridge(s, 820, 60, '#9fd49a');
  ridge(s, 930, 50, '#6fbf73');
  const front = ridge(s, 1080, 40, '#4a9e5c');
  const trees: string[] = [];
  for (let i = 0; i < 5; i++) {
    const x = between(s, 60, W - 60);
    trees.push(roundTree(x, front[Math.round((x / W) * 36)]! + 10, between(s, 90, 140), '#2f7d4a', '#5b4330'));
  }
  s.body.push(trees.join(''));
  ridge(s, 1230, 25, '#3b8a4e');
  return finish(s, 'dark');
}

function sea(s: Sketch): Drawing {
  sky(s, [
    [0, '#1c3f78'],
    [0.5, '#f08a5d'],
    [0.62, '#ffd08a'],
  ]);
  const sunX = between(s, 300, 780);
  glowDisc(s, sunX, 760, 95, '#ffe6a8', '#ffb36b');
  clouds(s, 3, 200, 520, '#ffb9a0', 0.5);
  water(
    s,
    800,
    [
      [0, '#e0875e'],
      [0.35, '#3d4f86'],
      [1, '#14224a'],
    ],
    '#ffd7a8',
  );
  lightPath(s, sunX, 800, '#ffe2b0');
  return finish(s, 'light');
}

function night(s: Sketch): Drawing {
  sky(s, [
    [0, '#070b1f'],
    [0.6, '#1a2350'],
    [1, '#2e3a6e'],
  ]);
  stars(s, 180, 850);
  crescent(s, between(s, 200, 880), between(s, 220, 380), 62, '#f5f1dc');
  ridge(s, 880, 70, '#1d2750');
  const mid = ridge(s, 990, 55, '#141b3c');
  forestRow(s, mid, 26, 110, '#0d1230');
  ridge(s, 1180, 30, '#090d24');
  return finish(s, 'light');
}

function dunes(s: Sketch): Drawing {
  sky(s, [
    [0, '#f7c978'],
    [0.6, '#fde3b0'],
    [1, '#fff1d6'],
  ]);
  glowDisc(s, between(s, 200, 880), 330, 110, '#fff3d0', '#ffd27a', 2.4);
  ridge(s, 860, 70, '#e9b36d', 2);
  ridge(s, 960, 80, '#dc9a52', 2);
  ridge(s, 1100, 70, '#c98040', 2);
  const cactus = between(s, 120, 900);
  s.body.push(
    `<g fill="#6b7d3a"><rect x="${n(cactus)}" y="1010" width="26" height="130" rx="13"/><rect x="${n(cactus - 34)}" y="1050" width="20" height="54" rx="10"/><rect x="${n(cactus - 34)}" y="1086" width="50" height="18" rx="9"/><rect x="${n(cactus + 40)}" y="1030" width="20" height="60" rx="10"/><rect x="${n(cactus + 10)}" y="1072" width="50" height="18" rx="9"/></g>`,
  );
  ridge(s, 1250, 40, '#b46c32', 2);
  return finish(s, 'dark');
}

function lake(s: Sketch): Drawing {
  sky(s, [
    [0, '#7fb2e5'],
    [0.6, '#cfe4f6'],
    [1, '#f2f7fb'],
  ]);
  clouds(s, 3, 150, 420, '#ffffff', 0.9);
  peaks(s, 760, 300, '#8da3bf', 5, '#f4f7fb');
  const shore = ridgeHeights(s, 790, 14, 2);
  band(s, shore, '#42734e');
  forestRow(s, shore, 30, 90, '#2c5a3c');
  water(
    s,
    820,
    [
      [0, '#7da8cf'],
      [1, '#3a6d99'],
    ],
    '#e6f1fb',
    30,
  );
  s.body.push(`<path d="M${n(between(s, 300, 700))},1040 l120,0 l-20,22 l-84,0 Z" fill="#7a4a2b"/>`);
  return finish(s, 'dark');
}

function aurora(s: Sketch): Drawing {
  sky(s, [
    [0, '#030a1a'],
    [0.7, '#0b2038'],
    [1, '#123049'],
  ]);
  stars(s, 140, 800);
  for (const [colour, y] of [
    ['#4ef2b0', 380],
    ['#43c6f0', 470],
    ['#a77bf2', 300],
  ] as const) {
    const heights = ridgeHeights(s, y, 90, 3);
    const step = W / (heights.length - 1);
    const top = heights.map((h, k) => `${n(k * step)},${n(h)}`).join(' L');
    const bottom = heights
      .map((h, k) => `${n(k * step)},${n(h + 220)}`)
      .reverse()
      .join(' L');
    const g = `url(#${verticalFade(s, colour)})`;
    s.body.push(`<path d="M${top} L${bottom} Z" fill="${g}" opacity="0.8"/>`);
  }
  peaks(s, 980, 220, '#0d1d2c', 6, '#c9d8e8');
  const front = ridge(s, 1100, 30, '#06121e');
  forestRow(s, front, 22, 120, '#030a12');
  return finish(s, 'light');
}

function verticalFade(s: Sketch, colour: string): string {
  s.ids += 1;
  const id = `f${s.ids}`;
  s.defs.push(
    `<linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${colour}" stop-opacity="0"/><stop offset="0.4" stop-color="${colour}" stop-opacity="0.8"/><stop offset="1" stop-color="${colour}" stop-opacity="0"/></linearGradient>`,
  );
  return id;
}

function fields(s: Sketch): Drawing {
  sky(s, [
    [0, '#9fd3f7'],
    [1, '#f3fae8'],
  ]);
  glowDisc(s, between(s, 160, 920), 280, 80, '#fffbe0', '#fff0a0');
  clouds(s, 4, 180, 500, '#ffffff', 0.9);
  const colours = ['#c9de7a', '#e8cf5c', '#9cc864', '#f0d878', '#7fb85a'];
  for (let i = 0; i < 5; i++) ridge(s, 820 + i * 95, 30 - i * 3, colours[i]!, 2);
  const rows: string[] = [];
  for (let i = 0; i < 14; i++) rows.push(`<path d="M${n(540 + (i - 7) * 30)},1010 L${n(540 + (i - 7) * 190)},${H}" />`);
  s.body.push(`<g stroke="#6e9a3e" stroke-width="4" opacity="0.4">${rows.join('')}</g>`);
  s.body.push(house(between(s, 120, 820), 930, 110, '#f5efe6', '#b4473a', '#ffd88a'));
  return finish(s, 'dark');
}

function forest(s: Sketch): Drawing {
  sky(s, [
    [0, '#b9e0d2'],
    [0.6, '#e6f3e9'],
    [1, '#f7f3e3'],
  ]);
  glowDisc(s, between(s, 300, 780), 380, 90, '#fffbe9', '#ffffff', 3.6);
  for (const [base, colour, size, count] of [
    [760, '#9cc7ae', 120, 30],
    [880, '#6aa388', 150, 24],
    [1010, '#3f7a5f', 190, 18],
    [1160, '#24553f', 240, 12],
  ] as const) {
    const line = ridgeHeights(s, base, 25, 2);
    band(s, line, colour);
    forestRow(s, line, count, size, colour);
  }
  return finish(s, 'dark');
}

function city(s: Sketch): Drawing {
  sky(s, [
    [0, '#0e1232'],
    [0.55, '#3b2a6b'],
    [1, '#d0607a'],
  ]);
  stars(s, 70, 500);
  glowDisc(s, between(s, 200, 880), 330, 55, '#fbeedd', '#f4c9d8', 2.8);
  for (const [base, colour, lit] of [
    [760, '#2a2050', 0.25],
    [880, '#171433', 0.45],
  ] as const) {
    const parts: string[] = [];
    let x = -10;
    while (x < W) {
      const w = between(s, 50, 110);
      const h = between(s, 140, 420);
      parts.push(`<rect x="${n(x)}" y="${n(base + 300 - h)}" width="${n(w)}" height="${n(h + 400)}" fill="${colour}"/>`);
      for (let wy = base + 320 - h; wy < base + 280; wy += 28) {
        for (let wx = x + 10; wx < x + w - 14; wx += 22) {
          if (s.rnd() < lit) parts.push(`<rect x="${n(wx)}" y="${n(wy)}" width="10" height="14" fill="#ffd77a" opacity="${n(between(s, 0.6, 1))}"/>`);
        }
      }
      x += w + between(s, 2, 14);
    }
    s.body.push(parts.join(''));
  }
  water(
    s,
    1180,
    [
      [0, '#1d1a3d'],
      [1, '#0a0a1c'],
    ],
    '#ffd77a',
    22,
  );
  return finish(s, 'light');
}

function autumn(s: Sketch): Drawing {
  sky(s, [
    [0, '#f6b26b'],
    [0.6, '#fcd9a8'],
    [1, '#fff0d9'],
  ]);
  glowDisc(s, between(s, 200, 880), 360, 85, '#fff1c9', '#ffc880');
  ridge(s, 860, 50, '#d88b4a');
  const mid = ridge(s, 980, 40, '#b9652f');
  const trees: string[] = [];
  const leaves = ['#e0572a', '#f2a03d', '#c23b22', '#f4c04e'];
  for (let i = 0; i < 9; i++) {
    const x = between(s, 30, W - 30);
    trees.push(roundTree(x, mid[Math.round((x / W) * 36)]! + 20, between(s, 110, 190), leaves[i % 4]!, '#5a3720'));
  }
  s.body.push(trees.join(''));
  ridge(s, 1180, 30, '#8e4a24');
  const fall: string[] = [];
  for (let i = 0; i < 40; i++) {
    const x = between(s, 0, W);
    const y = between(s, 500, H);
    fall.push(`<ellipse cx="${n(x)}" cy="${n(y)}" rx="7" ry="4" transform="rotate(${n(between(s, 0, 180))} ${n(x)} ${n(y)})" fill="${leaves[i % 4]!}" opacity="0.8"/>`);
  }
  s.body.push(fall.join(''));
  return finish(s, 'dark');
}

function snow(s: Sketch): Drawing {
  sky(s, [
    [0, '#a9c3e0'],
    [0.6, '#dfe9f5'],
    [1, '#f4f8fc'],
  ]);
  peaks(s, 800, 320, '#c4d3e6', 6, '#ffffff');
  const mid = ridge(s, 960, 40, '#e8eff8');
  forestRow(s, mid, 22, 140, '#4b6a82');
  ridge(s, 1120, 30, '#f7fafd');
  snowfall(s, 120);
  return finish(s, 'dark');
}

function blossom(s: Sketch): Drawing {
  sky(s, [
    [0, '#ffd6e5'],
    [0.6, '#fff0f4'],
    [1, '#fff8ef'],
  ]);
  glowDisc(s, between(s, 300, 780), 340, 80, '#fff4f6', '#ffc4d8');
  ridge(s, 900, 40, '#c9e2b3');
  const ground = ridge(s, 1080, 30, '#a8d28e');
  const trees: string[] = [];
  for (let i = 0; i < 4; i++) {
    const x = 140 + i * 260 + between(s, -40, 40);
    trees.push(roundTree(x, ground[Math.round((x / W) * 36)]! + 20, between(s, 220, 300), i % 2 ? '#f7a8c4' : '#f48fb1', '#6b4a3a'));
  }
  s.body.push(trees.join(''));
  const petals: string[] = [];
  for (let i = 0; i < 60; i++) petals.push(`<circle cx="${n(between(s, 0, W))}" cy="${n(between(s, 300, H))}" r="${n(between(s, 3, 6))}" fill="#ffc1d6" opacity="0.9"/>`);
  s.body.push(petals.join(''));
  return finish(s, 'dark');
}

function lighthouse(s: Sketch): Drawing {
  sky(s, [
    [0, '#0c1a3a'],
    [0.6, '#26407a'],
    [1, '#5a6ea6'],
  ]);
  stars(s, 90, 600);
  const x = between(s, 620, 820);
  s.body.push(`<path d="M${n(x)},420 L${n(x - 900)},250 L${n(x - 900)},470 Z" fill="#fff3c0" opacity="0.2"/>`);
  water(
    s,
    900,
    [
      [0, '#2a3f75'],
      [1, '#0d1834'],
    ],
    '#9fb4e6',
  );
  s.body.push(`<path d="M${n(x - 240)},${H} L${n(x - 160)},880 L${n(x + 40)},820 L${n(x + 260)},900 L${n(x + 320)},${H} Z" fill="#1a2338"/>`);
  s.body.push(
    `<path d="M${n(x - 42)},840 L${n(x - 28)},460 L${n(x + 28)},460 L${n(x + 42)},840 Z" fill="#f1f1f1"/>` +
      `<path d="M${n(x - 38)},740 L${n(x + 38)},740 L${n(x + 36)},690 L${n(x - 36)},690 Z M${n(x - 33)},600 L${n(x + 33)},600 L${n(x + 31)},550 L${n(x - 31)},550 Z" fill="#d8423a"/>` +
      `<rect x="${n(x - 34)}" y="420" width="68" height="40" fill="#fff3c0"/><path d="M${n(x - 40)},420 L${n(x)},385 L${n(x + 40)},420 Z" fill="#d8423a"/>`,
  );
  glowDisc(s, x, 440, 18, '#fff9dc', '#fff0a8', 5);
  return finish(s, 'light');
}

function canyon(s: Sketch): Drawing {
  sky(s, [
    [0, '#6fb3e8'],
    [0.7, '#f5d9b0'],
    [1, '#f7c58e'],
  ]);
  glowDisc(s, between(s, 200, 880), 260, 70, '#fff6da', '#ffe0a0');
  const layers = ['#d9874f', '#c46d3b', '#a9552d', '#8a4224'];
  layers.forEach((colour, i) => {
    const base = 700 + i * 150;
    const pts: string[] = [];
    let x = 0;
    let y = base - between(s, 0, 120);
    while (x < W + 40) {
      pts.push(`${n(x)},${n(y)}`);
      x += between(s, 60, 180);
      pts.push(`${n(x)},${n(y)}`);
      y = base - between(s, 0, 160);
    }
    s.body.push(`<path d="M0,${H} L${pts.join(' L')} L${W},${H} Z" fill="${colour}"/>`);
  });
  s.body.push(`<path d="M${n(between(s, 380, 600))},${H} q60,-120 20,-220 q-30,-80 40,-140" stroke="#4fa3c9" stroke-width="22" fill="none" stroke-linecap="round"/>`);
  return finish(s, 'dark');
}

function waterfall(s: Sketch): Drawing {
  sky(s, [
    [0, '#b7e3f2'],
    [1, '#eef8f2'],
  ]);
  clouds(s, 3, 140, 360, '#ffffff', 0.9);
  const x = between(s, 400, 600);
  s.body.push(`<path d="M0,${H} L0,520 L${n(x - 20)},460 L${n(x - 20)},${H} Z" fill="#5f7a6a"/><path d="M${W},${H} L${W},500 L${n(x + 160)},460 L${n(x + 160)},${H} Z" fill="#556f60"/>`);
  const g = verticalFade(s, '#ffffff');
  s.body.push(`<rect x="${n(x - 20)}" y="460" width="180" height="700" fill="#8fd0ec"/><rect x="${n(x - 20)}" y="460" width="180" height="700" fill="url(#${g})"/>`);
  const lines: string[] = [];
  for (let i = 0; i < 16; i++) lines.push(`<rect x="${n(x - 10 + i * 11)}" y="${n(460 + between(s, 0, 80))}" width="3" height="${n(between(s, 300, 650))}" fill="#ffffff" opacity="0.6"/>`);
  s.body.push(lines.join(''));
  forestRow(s, ridgeHeights(s, 500, 20, 2), 14, 120, '#2f5d45');
  water(
    s,
    1140,
    [
      [0, '#6fc0de'],
      [1, '#2f7fa6'],
    ],
    '#ffffff',
  );
  clouds(s, 3, 1120, 1160, '#ffffff', 0.9);
  return finish(s, 'dark');
}

function islands(s: Sketch): Drawing {
  sky(s, [
    [0, '#4fc3f7'],
    [0.6, '#b3e5fc'],
    [1, '#e1f5fe'],
  ]);
  glowDisc(s, between(s, 200, 880), 260, 75, '#fffde7', '#fff59d');
  clouds(s, 4, 160, 480, '#ffffff', 0.95);
  water(
    s,
    820,
    [
      [0, '#4dd0e1'],
      [1, '#00838f'],
    ],
    '#e0f7fa',
  );
  for (let i = 0; i < 3; i++) {
    const x = 150 + i * 380 + between(s, -60, 60);
    const w = between(s, 140, 240);
    const y = 830 + i * 70;
    s.body.push(`<ellipse cx="${n(x)}" cy="${n(y)}" rx="${n(w)}" ry="${n(w * 0.28)}" fill="#f3dca0"/><ellipse cx="${n(x)}" cy="${n(y - 10)}" rx="${n(w * 0.7)}" ry="${n(w * 0.3)}" fill="#4caf50"/>`);
    s.body.push(
      `<path d="M${n(x)},${n(y - 20)} q10,-90 -10,-170" stroke="#6d4c41" stroke-width="9" fill="none"/><g fill="#2e7d32">${[0, 60, 120, 180, 240, 300].map((a) => `<ellipse cx="${n(x - 10)}" cy="${n(y - 190)}" rx="60" ry="14" transform="rotate(${a} ${n(x - 10)} ${n(y - 190)})"/>`).join('')}</g>`,
    );
  }
  return finish(s, 'dark');
}

function balloons(s: Sketch): Drawing {
  sky(s, [
    [0, '#8ec5f0'],
    [0.6, '#fbd7b0'],
    [1, '#ffe9cf'],
  ]);
  glowDisc(s, between(s, 200, 880), 900, 90, '#fff2cf', '#ffd49a');
  ridge(s, 1000, 50, '#a9b88a');
  ridge(s, 1120, 40, '#7e9868');
  const colours = ['#ef5350', '#ffca28', '#42a5f5', '#ab47bc', '#66bb6a', '#ff7043'];
  for (let i = 0; i < 7; i++) {
    const x = between(s, 80, W - 80);
    const y = between(s, 200, 820);
    const r = between(s, 30, 90);
    const c = colours[i % colours.length]!;
    s.body.push(
      `<path d="M${n(x - r)},${n(y)} a${n(r)},${n(r * 1.1)} 0 1 1 ${n(2 * r)},0 q0,${n(r * 0.6)} ${n(-r * 0.6)},${n(r * 1.1)} h${n(-r * 0.8)} q${n(-r * 0.4)},${n(-r * 0.5)} ${n(-r * 0.6)},${n(-r * 1.1)} Z" fill="${c}"/>` +
        `<path d="M${n(x)},${n(y - r * 1.1)} q${n(-r * 0.35)},${n(r * 1.1)} 0,${n(r * 2.2)}" stroke="#ffffff" stroke-opacity="0.5" stroke-width="${n(r * 0.12)}" fill="none"/>` +
        `<rect x="${n(x - r * 0.2)}" y="${n(y + r * 1.35)}" width="${n(r * 0.4)}" height="${n(r * 0.3)}" fill="#7a5230"/>`,
    );
  }
  return finish(s, 'dark');
}

function galaxy(s: Sketch): Drawing {
  sky(s, [
    [0, '#04030f'],
    [0.5, '#130b2e'],
    [1, '#22103f'],
  ]);
  stars(s, 220, H);
  const cx = between(s, 380, 700);
  const cy = between(s, 420, 620);
  const core = `<circle cx="${n(cx)}" cy="${n(cy)}" r="260" fill="url(#${coreGlow(s)})"/>`;
  s.body.push(core);
  const dots: string[] = [];
  for (let i = 0; i < 420; i++) {
    const arm = i % 2;
    const t = s.rnd();
    const a = t * Math.PI * 3.2 + arm * Math.PI + between(s, -0.25, 0.25);
    const r = 20 + t * 300;
    dots.push(`<circle cx="${n(cx + Math.cos(a) * r)}" cy="${n(cy + Math.sin(a) * r * 0.5)}" r="${n(between(s, 0.8, 2.6))}" opacity="${n(1 - t * 0.7)}"/>`);
  }
  s.body.push(`<g fill="#e6dcff">${dots.join('')}</g>`);
  ridge(s, 1160, 50, '#0a0718');
  return finish(s, 'light');
}

function coreGlow(s: Sketch): string {
  s.ids += 1;
  const id = `c${s.ids}`;
  s.defs.push(
    `<radialGradient id="${id}"><stop offset="0" stop-color="#fff1d6" stop-opacity="1"/><stop offset="0.3" stop-color="#c49bff" stop-opacity="0.5"/><stop offset="1" stop-color="#5b2a9c" stop-opacity="0"/></radialGradient>`,
  );
  return id;
}

function christmasVillage(s: Sketch): Drawing {
  sky(s, [
    [0, '#9bb4d6'],
    [0.6, '#d8e4f2'],
    [1, '#eef3fa'],
  ]);
  ridge(s, 860, 50, '#e6eef8');
  const houses: string[] = [];
  for (let i = 0; i < 5; i++) houses.push(house(60 + i * 200 + between(s, -20, 20), 1040 + between(s, -20, 20), between(s, 110, 150), '#b5553f', '#5b3a2e', '#ffd36e', '#ffffff'));
  s.body.push(houses.join(''));
  const front = ridge(s, 1090, 20, '#f8fbff');
  forestRow(s, front, 8, 150, '#2f6a4f');
  snowfall(s, 140);
  return finish(s, 'dark');
}

function christmasEve(s: Sketch): Drawing {
  sky(s, [
    [0, '#06102a'],
    [0.7, '#15285a'],
    [1, '#22396e'],
  ]);
  stars(s, 160, 700);
  glowDisc(s, between(s, 700, 900), 200, 10, '#fffbe0', '#fff2a8', 8);
  ridge(s, 980, 40, '#d9e4f2');
  const x = between(s, 300, 700);
  s.body.push(pine(x, 1120, 420, '#1f5c3f'));
  const lights: string[] = [];
  const colours = ['#ffd54f', '#ef5350', '#64b5f6', '#ffffff'];
  for (let i = 0; i < 36; i++) {
    const k = s.rnd();
    const y = 1120 - 400 + k * 320;
    lights.push(`<circle cx="${n(x + between(s, -1, 1) * k * 150)}" cy="${n(y)}" r="6" fill="${colours[i % 4]!}"/>`);
  }
  s.body.push(lights.join(''));
  s.body.push(`<path d="M${n(x)},672 l10,24 l26,2 l-20,16 l7,26 l-23,-14 l-23,14 l7,-26 l-20,-16 l26,-2 Z" fill="#ffd54f"/>`);
  ridge(s, 1180, 20, '#eef3fa');
  snowfall(s, 90);
  return finish(s, 'light');
}

function christmasDay(s: Sketch): Drawing {
  sky(s, [
    [0, '#1b2f5c'],
    [0.6, '#4f6ea6'],
    [1, '#a6bedf'],
  ]);
  glowDisc(s, between(s, 200, 880), 330, 70, '#fff8e6', '#fff0c8');
  peaks(s, 880, 260, '#8aa3c6', 6, '#ffffff');
  const mid = ridge(s, 1000, 30, '#edf3fa');
  forestRow(s, mid, 16, 150, '#2c5a46');
  const gifts: string[] = [];
  const colours = ['#d84343', '#3f8f5a', '#e0a526'];
  for (let i = 0; i < 3; i++) {
    const x = 340 + i * 140 + between(s, -20, 20);
    const w = between(s, 80, 120);
    gifts.push(
      `<rect x="${n(x)}" y="${n(1190 - w)}" width="${n(w)}" height="${n(w)}" rx="6" fill="${colours[i]!}"/><rect x="${n(x + w / 2 - 7)}" y="${n(1190 - w)}" width="14" height="${n(w)}" fill="#fff3c4"/>`,
    );
  }
  ridge(s, 1200, 15, '#f8fbff');
  s.body.push(gifts.join(''));
  snowfall(s, 80);
  return finish(s, 'light');
}

function firstSunrise(s: Sketch): Drawing {
  const dawn = s.rnd() < 0.5;
  sky(
    s,
    dawn
      ? [
          [0, '#2a3a78'],
          [0.5, '#e07a8f'],
          [0.7, '#ffc98b'],
        ]
      : [
          [0, '#8fc6f0'],
          [0.6, '#ffe2b8'],
          [1, '#fff2dc'],
        ],
  );
  const sunX = between(s, 300, 780);
  glowDisc(s, sunX, 820, 110, '#fff0c2', '#ffb877', 3.4);
  peaks(s, 900, 200, dawn ? '#4a3a6a' : '#9aa8c8', 5);
  water(
    s,
    900,
    dawn
      ? [
          [0, '#c96a7a'],
          [1, '#2a2a5a'],
        ]
      : [
          [0, '#9fc7e8'],
          [1, '#4f7fb0'],
        ],
    '#ffe0b0',
  );
  lightPath(s, sunX, 900, '#ffe7bd');
  return finish(s, dawn ? 'light' : 'dark');
}

function newYearEve(s: Sketch): Drawing {
  sky(s, [
    [0, '#050816'],
    [0.6, '#141a3d'],
    [1, '#262a5c'],
  ]);
  stars(s, 120, 700);
  const tones = ['#f2c14b', '#f9a8d4', '#93c5fd', '#fde68a', '#a7f3d0'];
  for (let i = 0; i < 6; i++) burst(s, between(s, 120, W - 120), between(s, 160, 620), between(s, 80, 150), tones[i % tones.length]!);
  const parts: string[] = [];
  let x = -10;
  while (x < W) {
    const w = between(s, 50, 100);
    const h = between(s, 120, 320);
    parts.push(`<rect x="${n(x)}" y="${n(1080 - h)}" width="${n(w)}" height="${n(h + 300)}" fill="#0b0d22"/>`);
    for (let wy = 1100 - h; wy < 1060; wy += 30) if (s.rnd() < 0.4) parts.push(`<rect x="${n(x + 12)}" y="${n(wy)}" width="10" height="14" fill="#ffd77a"/>`);
    x += w + between(s, 2, 10);
  }
  s.body.push(parts.join(''));
  water(
    s,
    1160,
    [
      [0, '#141633'],
      [1, '#05060f'],
    ],
    '#f2c14b',
  );
  return finish(s, 'light');
}

export const SCENE_DRAWINGS: Readonly<Record<SceneName, Draw>> = {
  hills,
  sea,
  night,
  dunes,
  lake,
  aurora,
  fields,
  forest,
  city,
  autumn,
  snow,
  blossom,
  lighthouse,
  canyon,
  waterfall,
  islands,
  balloons,
  galaxy,
  christmasVillage,
  christmasEve,
  christmasDay,
  firstSunrise,
  newYearEve,
};

/** The scene drawn with a generator. */
export function drawScene(name: SceneName, rnd: () => number): Drawing {
  return SCENE_DRAWINGS[name](sketch(rnd));
}
