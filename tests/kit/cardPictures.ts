// The share pictures drawn from fixed inputs and held against stored pictures, pixel by pixel, in
// the page that draws them. The same check runs in Chromium (from a test page built of the drawing
// modules) and in the real program (handed the drawing functions through its automation handle,
// the check's source sent as a script), so it is one self-contained function: nothing it uses may
// come from outside its body.
import type { CardShape, DoneScene, GoalCard } from '../../web/celebrate';
import type { ReviewCard } from '../../web/model';

/** The drawing functions as the celebration page exports them. */
export interface CardDrawing {
  drawGoalCard(canvas: HTMLCanvasElement, card: GoalCard, shape: CardShape, photo?: CanvasImageSource | null): void;
  drawReviewCard(canvas: HTMLCanvasElement, card: ReviewCard, accent: string): void;
  drawDoneCard(scene: DoneScene, texts: { date: string; title: string; line: string }): Promise<HTMLCanvasElement>;
  doneScene(date: string, level: number, startLevel: number, seasonal: boolean): DoneScene;
}

export type CardFixture =
  | { readonly name: string; readonly kind: 'goal'; readonly card: GoalCard; readonly shape: CardShape; readonly photo: boolean }
  | { readonly name: string; readonly kind: 'review'; readonly card: ReviewCard; readonly accent: string }
  | { readonly name: string; readonly kind: 'done'; readonly date: string; readonly level: number; readonly texts: { date: string; title: string; line: string } };

/** A pixel counts as different when one of its channels is off by more than this. */
export const CHANNEL_LIMIT = 48;
/** The share of a picture's pixels that may differ: text antialiasing, never a changed word or colour. */
export const DIFFERING_SHARE = 0.001;

export interface CardCheck {
  readonly width: number;
  readonly height: number;
  /** The size of the stored picture, or null when none was given. */
  readonly stored: { readonly width: number; readonly height: number } | null;
  /** Pixels differing from the stored picture by more than `CHANNEL_LIMIT` in a channel. */
  readonly differing: number;
  /** The drawn picture as a PNG data URL, when no stored one was given (to store it). */
  readonly png: string | null;
}

const stats = (values: readonly (readonly [string, string])[]) => values.map(([value, label]) => ({ value, label }));

/** One fixture per card shape: long words and Japanese text to wrap and cut, a photo in the ring. */
export const CARD_FIXTURES: readonly CardFixture[] = [
  {
    name: 'goal-feed',
    kind: 'goal',
    shape: 'feed',
    photo: false,
    card: {
      eyebrow: 'Resolution complete',
      cheer: 'You did it!',
      icon: '📚',
      title: 'Read Donaudampfschifffahrtsgesellschaft and 23 other books',
      amount: '24 books',
      timing: '3 weeks early',
      quote: 'Every evening with a book was worth more than the hour of screens it replaced, and I would do it all again',
      stats: stats([
        ['+150', 'XP'],
        ['41', 'weeks'],
        ['Level 6', 'Achiever'],
      ]),
      footer: 'Finished 10 December 2026',
      site: 'quorvane.app',
    },
  },
  {
    name: 'goal-story',
    kind: 'goal',
    shape: 'story',
    photo: true,
    card: {
      eyebrow: 'Bucket list',
      cheer: 'やった！',
      icon: '🗻',
      title: '富士山 に登って 山頂で日の出を見る',
      amount: '',
      timing: 'On time',
      quote: null,
      stats: stats([['+100', 'XP']]),
      footer: 'Finished 2 August 2026',
      site: 'quorvane.app',
    },
  },
  {
    name: 'review',
    kind: 'review',
    accent: '#e11d48',
    card: {
      eyebrow: 'Week in review',
      range: '7 – 13 December 2026',
      stats: stats([
        ['42', 'tasks done'],
        ['6 h 15 min', 'focused'],
        ['12', 'day streak'],
        ['93%', 'habits kept'],
      ]),
      goals: [
        { title: 'Read Donaudampfschifffahrtsgesellschaftskapitänsmützen', icon: '📚', fraction: 0.62, detail: '15 of 24 books' },
        { title: '毎朝ジョギングする', icon: '🏃', fraction: 0.05, detail: '2 of 40 runs' },
      ],
      footer: 'quorvane weekly review',
      site: 'quorvane.app',
    },
  },
  {
    name: 'done',
    kind: 'done',
    date: '2026-06-17',
    level: 1,
    texts: { date: 'Wednesday, 17 June', title: 'All done for today — 今日も完了', line: '12 tasks done' },
  },
];

/**
 * Draws the fixture with `drawing` and, with `storedUrl` (a PNG data URL), counts the pixels that
 * differ from it; without, hands back the drawn picture to store. Runs in the page.
 */
export async function checkCard(drawing: CardDrawing, fixture: CardFixture, storedUrl: string | null, channelLimit: number): Promise<CardCheck> {
  /** A landscape of bands and a sun, wider than tall, so the ring crops it. */
  function photo(): HTMLCanvasElement {
    const canvas = document.createElement('canvas');
    canvas.width = 600;
    canvas.height = 400;
    const ctx = canvas.getContext('2d')!;
    const sky = ctx.createLinearGradient(0, 0, 0, 400);
    sky.addColorStop(0, '#1e3a8a');
    sky.addColorStop(1, '#f97316');
    ctx.fillStyle = sky;
    ctx.fillRect(0, 0, 600, 400);
    ctx.fillStyle = '#fde047';
    ctx.beginPath();
    ctx.arc(300, 250, 70, 0, Math.PI * 2);
    ctx.fill();
    ctx.fillStyle = '#14532d';
    ctx.beginPath();
    ctx.moveTo(0, 400);
    ctx.lineTo(180, 220);
    ctx.lineTo(300, 330);
    ctx.lineTo(430, 180);
    ctx.lineTo(600, 400);
    ctx.fill();
    return canvas;
  }

  async function draw(): Promise<HTMLCanvasElement> {
    if (fixture.kind === 'done') {
      const scene = drawing.doneScene(fixture.date, fixture.level, fixture.level, false);
      return drawing.drawDoneCard(scene, fixture.texts);
    }
    const canvas = document.createElement('canvas');
    if (fixture.kind === 'goal') drawing.drawGoalCard(canvas, fixture.card, fixture.shape, fixture.photo ? photo() : null);
    else drawing.drawReviewCard(canvas, fixture.card, fixture.accent);
    return canvas;
  }

  function pixels(source: CanvasImageSource, width: number, height: number): Uint8ClampedArray {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const ctx = canvas.getContext('2d', { willReadFrequently: true })!;
    ctx.drawImage(source, 0, 0);
    return ctx.getImageData(0, 0, width, height).data;
  }

  // Fonts load on first use; a picture drawn before they arrive would use a fallback.
  await document.fonts.ready;
  const drawn = await draw();
  const { width, height } = drawn;
  if (storedUrl === null) return { width, height, stored: null, differing: 0, png: drawn.toDataURL('image/png') };
  const image = new Image();
  image.src = storedUrl;
  await image.decode();
  const stored = { width: image.naturalWidth, height: image.naturalHeight };
  if (stored.width !== width || stored.height !== height) return { width, height, stored, differing: width * height, png: null };
  const a = pixels(drawn, width, height);
  const b = pixels(image, width, height);
  let differing = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (Math.abs(a[i]! - b[i]!) > channelLimit || Math.abs(a[i + 1]! - b[i + 1]!) > channelLimit || Math.abs(a[i + 2]! - b[i + 2]!) > channelLimit || Math.abs(a[i + 3]! - b[i + 3]!) > channelLimit)
      differing++;
  }
  return { width, height, stored, differing, png: null };
}

/** Whether a check found the drawn picture the stored one's size and within the share of differing pixels. */
export function matchesStored(check: CardCheck): boolean {
  return check.stored !== null && check.stored.width === check.width && check.stored.height === check.height && check.differing <= DIFFERING_SHARE * check.width * check.height;
}

/** The fixture with its title's first word changed, or its accent colour for a card without a title. */
export function changedFixture(fixture: CardFixture): CardFixture {
  const swap = (title: string) => title.replace(/^\S+/, 'Write');
  switch (fixture.kind) {
    case 'goal':
      return { ...fixture, card: { ...fixture.card, title: swap(fixture.card.title) } };
    case 'review':
      return { ...fixture, accent: '#16a34a' };
    case 'done':
      return { ...fixture, texts: { ...fixture.texts, title: swap(fixture.texts.title) } };
  }
}
