// The done picture as a card to keep: the landscape with the day's words over it.
import { CARD_SITE } from '../model';
import { fitText } from './cards';
import type { DoneScene } from './doneScene';
import { DONE_SCENE_SIZE } from './doneScene';

const MARGIN = 96;
const DARK_INK = '#1d2430';

export interface DoneCardTexts {
  readonly date: string;
  readonly title: string;
  readonly line: string;
}

/** The largest title size from 84 px down by 2 px that fits the width, never below 22 px. */
export function titleSize(ctx: CanvasRenderingContext2D, text: string, width: number): number {
  let size = 84;
  for (; size > 22; size -= 2) {
    ctx.font = `700 ${size}px system-ui, sans-serif`;
    if (ctx.measureText(text).width <= width) break;
  }
  return size;
}

function loadSvg(svg: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error('picture could not be drawn'));
    image.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
  });
}

/** The card: the scene over the whole canvas, the date, title and line, and the address. */
export async function drawDoneCard(scene: DoneScene, texts: DoneCardTexts): Promise<HTMLCanvasElement> {
  const { width, height } = DONE_SCENE_SIZE;
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const ctx = canvas.getContext('2d');
  if (!ctx) throw new Error('no picture');
  ctx.drawImage(await loadSvg(scene.svg), 0, 0, width, height);
  const light = scene.ink === 'light';
  const inner = width - 2 * MARGIN;
  ctx.shadowColor = light ? 'rgba(0, 0, 0, 0.35)' : 'rgba(255, 255, 255, 0.45)';
  ctx.shadowBlur = 18;
  ctx.fillStyle = light ? '#ffffff' : DARK_INK;
  ctx.textBaseline = 'alphabetic';
  ctx.globalAlpha = 0.8;
  ctx.font = '600 34px system-ui, sans-serif';
  let y = 130;
  ctx.fillText(fitText(ctx, texts.date, inner), MARGIN, y);
  ctx.globalAlpha = 1;
  const size = titleSize(ctx, texts.title, inner);
  ctx.font = `700 ${size}px system-ui, sans-serif`;
  y += 104;
  ctx.fillText(fitText(ctx, texts.title, inner), MARGIN, y);
  ctx.font = '500 40px system-ui, sans-serif';
  y += 66;
  ctx.fillText(fitText(ctx, texts.line, inner), MARGIN, y);
  ctx.font = '600 30px system-ui, sans-serif';
  ctx.fillStyle = '#ffffff';
  ctx.shadowColor = 'rgba(0, 0, 0, 0.5)';
  ctx.textAlign = 'right';
  ctx.fillText(CARD_SITE, width - MARGIN, height - MARGIN / 2);
  return canvas;
}
