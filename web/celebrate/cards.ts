// The share pictures, drawn on a canvas: a finished resolution or bucket-list item, and a review.
import { inDesktopShell } from '../framework';
import type { ReviewCard } from '../model';
import { saveFile } from '../sharing';
import { CELEBRATION_SKY, FINISHED_CARD_SIZE, FINISHED_GOLD, GOAL_CARD_SIZES, type CardShape, type GoalCard } from './celebrations';

const MARGIN = 96;
const FONT = 'system-ui, -apple-system, "Segoe UI", Roboto, "Noto Sans", "Helvetica Neue", Arial, sans-serif';

type Ctx = CanvasRenderingContext2D;

function font(ctx: Ctx, weight: string, size: number, style = ''): void {
  ctx.font = `${style} ${weight} ${size}px ${FONT}`.trim();
}

/** The text shortened with "…" until it fits the width. */
export function fitText(ctx: Ctx, text: string, width: number): string {
  if (ctx.measureText(text).width <= width) return text;
  const chars = [...text];
  while (chars.length > 0 && ctx.measureText(`${chars.join('')}…`).width > width) chars.pop();
  return `${chars.join('').trimEnd()}…`;
}

/** Words wrapped into at most `max` lines of the width; the last one shortened when more is left. */
export function wrapText(ctx: Ctx, text: string, width: number, max: number): string[] {
  const lines: string[] = [];
  let line = '';
  const words = text.split(/\s+/).filter(Boolean);
  for (let i = 0; i < words.length; i++) {
    const word = words[i]!;
    const tryLine = line ? `${line} ${word}` : word;
    if (ctx.measureText(tryLine).width <= width || !line) {
      line = tryLine;
      continue;
    }
    if (lines.length === max - 1) {
      lines.push(fitText(ctx, `${line} ${words.slice(i).join(' ')}`, width));
      return lines;
    }
    lines.push(fitText(ctx, line, width));
    line = word;
  }
  if (line) lines.push(fitText(ctx, line, width));
  return lines;
}

/** The largest size from `max` down to `min` in steps of 2 at which the text fits. */
function fitSize(ctx: Ctx, text: string, weight: string, max: number, min: number, width: number): number {
  let size = max;
  for (; size > min; size -= 2) {
    font(ctx, weight, size);
    if (ctx.measureText(text).width <= width) break;
  }
  font(ctx, weight, size);
  return size;
}

/** The fractional part of a fixed sine: the same scatter of dots on every card. */
const noise = (a: number, b: number) => {
  const x = Math.sin(12.9898 * a + 78.233 * b) * 43758.5453;
  return x - Math.floor(x);
};

function roundRect(ctx: Ctx, x: number, y: number, w: number, h: number, r: number): void {
  ctx.beginPath();
  ctx.moveTo(x + r, y);
  ctx.arcTo(x + w, y, x + w, y + h, r);
  ctx.arcTo(x + w, y + h, x, y + h, r);
  ctx.arcTo(x, y + h, x, y, r);
  ctx.arcTo(x, y, x + w, y, r);
  ctx.closePath();
}

/** The mark and the name at the top: a rounded square with a tick. */
function header(ctx: Ctx, square: string, tick: string): void {
  ctx.fillStyle = square;
  roundRect(ctx, MARGIN, MARGIN, 68, 68, 18);
  ctx.fill();
  ctx.strokeStyle = tick;
  ctx.lineWidth = 8;
  ctx.lineCap = 'round';
  ctx.lineJoin = 'round';
  ctx.beginPath();
  ctx.moveTo(MARGIN + 18, MARGIN + 35);
  ctx.lineTo(MARGIN + 30, MARGIN + 47);
  ctx.lineTo(MARGIN + 51, MARGIN + 22);
  ctx.stroke();
  ctx.fillStyle = '#ffffff';
  font(ctx, 'bold', 42);
  ctx.textBaseline = 'middle';
  ctx.textAlign = 'left';
  ctx.fillText('Quorvane', MARGIN + 68 + 24, MARGIN + 36);
}

function footer(ctx: Ctx, w: number, h: number, text: string, site: string, siteColour: string): void {
  ctx.textBaseline = 'alphabetic';
  ctx.textAlign = 'left';
  ctx.fillStyle = 'rgba(255,255,255,0.8)';
  font(ctx, 'normal', 30);
  ctx.fillText(fitText(ctx, text, w / 2 - MARGIN), MARGIN, h - MARGIN);
  ctx.textAlign = 'right';
  ctx.fillStyle = siteColour;
  font(ctx, 'bold', 32);
  ctx.fillText(site, w - MARGIN, h - MARGIN);
}

function radial(ctx: Ctx, x: number, y: number, r: number, colour: string, w: number, h: number): void {
  const g = ctx.createRadialGradient(x, y, 0, x, y, r);
  g.addColorStop(0, colour);
  g.addColorStop(1, colour.replace(/[\d.]+\)$/, '0)'));
  ctx.fillStyle = g;
  ctx.fillRect(0, 0, w, h);
}

/** A figure over its label, each as large as fits the width. */
function drawStat(ctx: Ctx, stat: { value: string; label: string }, x: number, y: number, width: number, look: { valueMax: number; labelGap: number; labelColour: string }): void {
  fitSize(ctx, stat.value, '900', look.valueMax, 60, width);
  ctx.fillStyle = '#ffffff';
  ctx.fillText(fitText(ctx, stat.value, width), x, y);
  fitSize(ctx, stat.label, 'normal', 36, 22, width);
  ctx.fillStyle = look.labelColour;
  ctx.fillText(fitText(ctx, stat.label, width), x, y + look.labelGap);
}

function sky(ctx: Ctx, w: number, h: number): void {
  const g = ctx.createLinearGradient(0, 0, 0.45 * w, h);
  g.addColorStop(0, CELEBRATION_SKY[0]);
  g.addColorStop(0.45, CELEBRATION_SKY[1]);
  g.addColorStop(1, CELEBRATION_SKY[2]);
  ctx.fillStyle = g;
  ctx.fillRect(0, 0, w, h);
  radial(ctx, 0.2 * w, 0.12 * h, 0.9 * w, 'rgba(96,165,250,0.45)', w, h);
  radial(ctx, 0.85 * w, 0.9 * h, 0.8 * w, 'rgba(251,191,36,0.22)', w, h);
  for (let j = 0; j < 70; j++) {
    const gold = j % 5 === 0;
    ctx.globalAlpha = 0.25 + 0.55 * noise(j, 5);
    ctx.fillStyle = gold ? FINISHED_GOLD : '#ffffff';
    ctx.shadowColor = ctx.fillStyle;
    ctx.shadowBlur = 12;
    ctx.beginPath();
    ctx.arc(noise(j, 3) * w, noise(j, 2) * h, 2 + 5 * noise(j, 4), 0, Math.PI * 2);
    ctx.fill();
  }
  ctx.globalAlpha = 1;
  ctx.shadowBlur = 0;
}

/** A decoded picture to draw, or null. */
export type CardPhoto = CanvasImageSource | null;

/** How many lines a goal card gives its title and its quote. */
export interface GoalCardLines {
  readonly title: number;
  readonly quote: number;
}

/** From the most a goal card shows to the least: the quote gives way first, then the title's lines. */
const GOAL_CARD_LINES: readonly GoalCardLines[] = [
  { title: 3, quote: 2 },
  { title: 3, quote: 1 },
  { title: 3, quote: 0 },
  { title: 2, quote: 1 },
  { title: 2, quote: 0 },
  { title: 1, quote: 0 },
];

/**
 * The most lines whose block fits the room between the header and the footer; a long title with a
 * long quote and stats would otherwise run over the footer.
 */
export function goalCardLines(room: number, heightOf: (lines: GoalCardLines) => number): GoalCardLines {
  return GOAL_CARD_LINES.find((lines) => heightOf(lines) <= room) ?? GOAL_CARD_LINES[GOAL_CARD_LINES.length - 1]!;
}

/** Draws a finished resolution's or bucket-list item's share picture on a canvas of its shape's size. */
export function drawGoalCard(canvas: HTMLCanvasElement, card: GoalCard, shape: CardShape, photo: CardPhoto = null): void {
  const { width: w, height: h } = GOAL_CARD_SIZES[shape];
  canvas.width = w;
  canvas.height = h;
  const ctx = canvas.getContext('2d');
  if (!ctx) return;
  const story = shape === 'story';
  const inner = w - 2 * MARGIN;
  sky(ctx, w, h);
  header(ctx, '#ffffff', CELEBRATION_SKY[1]);

  const diameter = story ? 300 : 240;
  const titleSize = story ? 96 : 84;
  const cheerSize = story ? 76 : 68;
  const detail = [card.amount, card.timing].filter(Boolean).join(' · ');
  const statsH = card.stats.length > 0 ? 170 : 0;
  const wrapped = (lines: GoalCardLines) => {
    font(ctx, '900', titleSize);
    const title = wrapText(ctx, card.title, inner - 48, lines.title);
    font(ctx, 'italic normal', 42);
    const quote = card.quote && lines.quote > 0 ? wrapText(ctx, `“${card.quote}”`, inner, lines.quote) : [];
    return { title, quote };
  };
  const blockHeight = ({ title, quote }: { title: readonly string[]; quote: readonly string[] }) =>
    diameter + 40 + 44 + 12 + title.length * (titleSize + 28) + 12 + cheerSize + 24 + (detail ? 62 : 0) + quote.length * 56 + (quote.length ? 24 : 0) + statsH;
  const room = h - 176 - 216;
  const { title: titleLines, quote: quoteLines } = wrapped(goalCardLines(room, (lines) => blockHeight(wrapped(lines))));
  const blockH = blockHeight({ title: titleLines, quote: quoteLines });
  let y = 216 + Math.max(0, (room - blockH) / 2);

  // The ring with the photo or the icon.
  const cx = w / 2;
  const cy = y + diameter / 2;
  ctx.save();
  ctx.beginPath();
  ctx.arc(cx, cy, diameter / 2, 0, Math.PI * 2);
  ctx.fillStyle = 'rgba(255,255,255,0.08)';
  ctx.fill();
  if (photo) {
    ctx.clip();
    const size = 'width' in photo && 'height' in photo ? { w: Number(photo.width), h: Number(photo.height) } : { w: diameter, h: diameter };
    const scale = diameter / Math.min(size.w || diameter, size.h || diameter);
    ctx.drawImage(photo, cx - (size.w * scale) / 2, cy - (size.h * scale) / 2, size.w * scale, size.h * scale);
  }
  ctx.restore();
  ctx.strokeStyle = FINISHED_GOLD;
  ctx.lineWidth = 22;
  ctx.shadowColor = FINISHED_GOLD;
  ctx.shadowBlur = 30;
  ctx.beginPath();
  ctx.arc(cx, cy, diameter / 2, 0, Math.PI * 2);
  ctx.stroke();
  ctx.shadowBlur = 0;
  if (!photo) {
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    font(ctx, 'normal', Math.round(diameter * 0.42));
    ctx.fillStyle = '#ffffff';
    ctx.fillText(card.icon, cx, cy + 4);
  }
  y += diameter + 40;

  ctx.textAlign = 'center';
  ctx.textBaseline = 'top';
  font(ctx, 'bold', 34);
  ctx.fillStyle = FINISHED_GOLD;
  ctx.fillText(fitText(ctx, card.eyebrow.toLocaleUpperCase(), inner), cx, y);
  y += 44 + 12;

  font(ctx, '900', titleSize);
  for (const line of titleLines) {
    const lw = ctx.measureText(line).width;
    ctx.fillStyle = FINISHED_GOLD;
    roundRect(ctx, cx - lw / 2 - 24, y - 8, lw + 48, titleSize + 16, 18);
    ctx.fill();
    ctx.fillStyle = CELEBRATION_SKY[2];
    ctx.fillText(line, cx, y);
    y += titleSize + 28;
  }
  y += 12;

  font(ctx, '900', cheerSize);
  ctx.fillStyle = '#ffffff';
  ctx.fillText(fitText(ctx, card.cheer, inner), cx, y);
  y += cheerSize + 24;

  if (detail) {
    fitSize(ctx, detail, 'normal', 46, 22, inner);
    ctx.fillStyle = 'rgba(255,255,255,0.9)';
    ctx.fillText(fitText(ctx, detail, inner), cx, y);
    y += 62;
  }

  font(ctx, 'normal', 42, 'italic');
  ctx.fillStyle = '#ffffff';
  for (const line of quoteLines) {
    ctx.fillText(line, cx, y);
    y += 56;
  }
  if (quoteLines.length) y += 24;

  const column = inner / Math.max(1, card.stats.length);
  card.stats.forEach((stat, i) => drawStat(ctx, stat, MARGIN + column * (i + 0.5), y, column - 24, { valueMax: 120, labelGap: 128, labelColour: 'rgba(255,255,255,0.8)' }));

  footer(ctx, w, h, card.footer, card.site, FINISHED_GOLD);
}

type Rgb = readonly [number, number, number];
const FALLBACK_ACCENT: Rgb = [59, 130, 246];

/** A colour written as #rgb, #rrggbb or rgb(r, g, b); the blue accent when it is none of them. */
export function parseAccent(value: string): Rgb {
  const text = value.trim();
  const hex = /^#([0-9a-f]{3}|[0-9a-f]{6})$/i.exec(text);
  if (hex) {
    const digits = hex[1]!.length === 3 ? [...hex[1]!].map((c) => c + c) : hex[1]!.match(/../g)!;
    return [parseInt(digits[0]!, 16), parseInt(digits[1]!, 16), parseInt(digits[2]!, 16)];
  }
  const rgb = /^rgba?\(\s*(\d{1,3})[\s,]+(\d{1,3})[\s,]+(\d{1,3})/i.exec(text);
  if (rgb) {
    const parts = [Number(rgb[1]), Number(rgb[2]), Number(rgb[3])];
    if (parts.every((n) => n <= 255)) return parts as unknown as Rgb;
  }
  return FALLBACK_ACCENT;
}

const rgba = ([r, g, b]: Rgb, a: number) => `rgba(${r},${g},${b},${a})`;
const lighten = ([r, g, b]: Rgb): Rgb => [r + (255 - r) * 0.35, g + (255 - g) * 0.35, b + (255 - b) * 0.35].map(Math.round) as unknown as Rgb;

/** Draws a review's share picture in the theme's accent colour. */
export function drawReviewCard(canvas: HTMLCanvasElement, card: ReviewCard, accentValue: string = getComputedStyle(document.documentElement).getPropertyValue('--accent')): void {
  const { width: w, height: h } = FINISHED_CARD_SIZE;
  canvas.width = w;
  canvas.height = h;
  const ctx = canvas.getContext('2d');
  if (!ctx) return;
  const accent = parseAccent(accentValue);
  const light = lighten(accent);
  const inner = w - 2 * MARGIN;
  ctx.fillStyle = '#0f1216';
  ctx.fillRect(0, 0, w, h);
  radial(ctx, w, 0, 820, rgba(accent, 0.42), w, h);
  radial(ctx, 0, h, 620, rgba(accent, 0.14), w, h);
  header(ctx, rgba(light, 1), '#ffffff');

  ctx.textAlign = 'left';
  ctx.textBaseline = 'alphabetic';
  font(ctx, 'bold', 34);
  ctx.fillStyle = rgba(light, 1);
  ctx.fillText(fitText(ctx, card.eyebrow.toLocaleUpperCase(), inner), MARGIN, 300);
  fitSize(ctx, card.range, 'bold', 54, 30, inner);
  ctx.fillStyle = '#ffffff';
  ctx.fillText(fitText(ctx, card.range, inner), MARGIN, 372);

  const stats = card.stats.slice(0, 4);
  const goals = card.goals.slice(0, 2);
  const blockH = Math.ceil(stats.length / 2) * 250 + goals.length * 130;
  let y = 440 + Math.max(0, (h - 186 - 440 - blockH) / 2);
  const half = inner / 2;
  stats.forEach((stat, i) => {
    const x = MARGIN + (i % 2) * half;
    ctx.textBaseline = 'top';
    drawStat(ctx, stat, x, y + Math.floor(i / 2) * 250, half - 24, { valueMax: 132, labelGap: 150, labelColour: '#9aa3b2' });
  });
  y += Math.ceil(stats.length / 2) * 250;
  for (const goal of goals) {
    ctx.textBaseline = 'top';
    font(ctx, 'normal', 34);
    ctx.textAlign = 'right';
    ctx.fillStyle = '#9aa3b2';
    const detailW = Math.min(inner / 3, ctx.measureText(goal.detail).width);
    ctx.fillText(fitText(ctx, goal.detail, inner / 3), w - MARGIN, y);
    ctx.textAlign = 'left';
    ctx.fillStyle = '#ffffff';
    font(ctx, 'bold', 38);
    ctx.fillText(fitText(ctx, `${goal.icon} ${goal.title}`, inner - detailW - 32), MARGIN, y);
    ctx.fillStyle = '#262b34';
    roundRect(ctx, MARGIN, y + 62, inner, 16, 8);
    ctx.fill();
    const fraction = Math.min(1, Math.max(0, goal.fraction));
    if (fraction > 0) {
      ctx.fillStyle = rgba(light, 1);
      roundRect(ctx, MARGIN, y + 62, Math.max(16, inner * fraction), 16, 8);
      ctx.fill();
    }
    y += 130;
  }
  footer(ctx, w, h, card.footer, card.site, rgba(light, 1));
}

/** The picture's file type by its name: JPEG for ".jpg" or ".jpeg", PNG otherwise. */
function cardType(name: string): 'image/jpeg' | 'image/png' {
  return /\.jpe?g$/i.test(name) ? 'image/jpeg' : 'image/png';
}

/** The picture's bytes: JPEG (quality 0.9) for a ".jpg" name, PNG otherwise. */
export function cardBytes(canvas: HTMLCanvasElement, name: string): Promise<Uint8Array> {
  const type = cardType(name);
  return new Promise((resolve, reject) => {
    canvas.toBlob(
      (blob) => {
        if (!blob) return reject(new Error('no picture'));
        blob.arrayBuffer().then((b) => resolve(new Uint8Array(b)), reject);
      },
      type,
      0.9,
    );
  });
}

/** Whether the page may hand the picture to the system's share sheet: never inside the desktop shell. */
export function canShareCard(): boolean {
  return !inDesktopShell() && typeof navigator !== 'undefined' && typeof navigator.canShare === 'function';
}

/** Hands the picture to the system's share sheet. */
export async function shareCard(canvas: HTMLCanvasElement, name: string, title: string): Promise<void> {
  const bytes = await cardBytes(canvas, name);
  const file = new File([bytes as BlobPart], name, { type: cardType(name) });
  await navigator.share({ files: [file], title });
}

/** Saves the picture where the person chooses; false when they cancelled. */
export async function saveCard(canvas: HTMLCanvasElement, name: string): Promise<boolean> {
  const bytes = await cardBytes(canvas, name);
  return saveFile(name, bytes, cardType(name));
}
