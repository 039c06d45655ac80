// Drawing one frame of snow or fireworks on a canvas. Positions come from the pure functions; only
// colours and strokes are decided here.
import { FIREWORK_TONES, burstAt, type Burst } from './fireworks';
import { CRYSTAL_ARMS, flakeAt, type Flake } from './snow';

export type Mode = 'light' | 'dark';

export function paintSnow(ctx: CanvasRenderingContext2D, flakes: readonly Flake[], t: number, width: number, height: number, mode: Mode): void {
  const dark = mode === 'dark';
  ctx.clearRect(0, 0, width, height);
  ctx.lineCap = 'round';
  for (const flake of flakes) {
    const at = flakeAt(flake, t, width, height);
    if (!at) continue;
    ctx.globalAlpha = dark ? at.opacity * 0.85 : at.opacity;
    if (flake.crystal) {
      ctx.save();
      ctx.translate(at.x, at.y);
      ctx.rotate(at.rotation);
      ctx.scale(flake.radius, flake.radius);
      ctx.lineWidth = 1.3 / flake.radius;
      ctx.strokeStyle = dark ? 'rgb(226, 232, 240)' : 'rgb(112, 136, 170)';
      ctx.beginPath();
      for (const [x1, y1, x2, y2] of CRYSTAL_ARMS) {
        ctx.moveTo(x1, y1);
        ctx.lineTo(x2, y2);
      }
      ctx.stroke();
      ctx.restore();
      continue;
    }
    ctx.beginPath();
    ctx.arc(at.x, at.y, flake.radius, 0, Math.PI * 2);
    ctx.fillStyle = dark ? 'rgb(226, 232, 240)' : 'rgb(184, 198, 218)';
    if (!dark) {
      ctx.shadowColor = 'rgba(51, 65, 85, 0.35)';
      ctx.shadowBlur = 2;
    }
    ctx.fill();
    if (!dark) {
      ctx.shadowBlur = 0;
      ctx.lineWidth = 0.8;
      ctx.strokeStyle = 'rgba(100, 116, 139, 0.55)';
      ctx.stroke();
    }
  }
  ctx.globalAlpha = 1;
}

export function paintFireworks(ctx: CanvasRenderingContext2D, bursts: readonly Burst[], t: number, width: number, height: number, mode: Mode): void {
  const tones = FIREWORK_TONES[mode];
  const v = Math.min(width, height);
  ctx.clearRect(0, 0, width, height);
  ctx.lineCap = 'round';
  ctx.shadowBlur = 6;
  for (const burst of bursts) {
    const at = burstAt(burst, t, height);
    if (!at) continue;
    const colour = tones[burst.tone]!;
    ctx.strokeStyle = colour;
    ctx.fillStyle = colour;
    ctx.shadowColor = colour;
    const cx = burst.x * width;
    const cy = burst.y * height + at.drop;
    const R = burst.reach * v;
    const point = (dx: number, dy: number, q: number): [number, number] => [cx + dx * R * q, cy + dy * R * q + 0.3 * R * q * q];
    const from = Math.max(0.3, at.grow - 0.5);
    for (const spark of burst.sparks) {
      const dx = spark.dx * spark.length;
      const dy = spark.dy * spark.length;
      for (let k = 1; k <= 6; k++) {
        const [x1, y1] = point(dx, dy, from + ((at.grow - from) * (k - 1)) / 6);
        const [x2, y2] = point(dx, dy, from + ((at.grow - from) * k) / 6);
        ctx.globalAlpha = at.opacity * (0.15 + (0.85 * k) / 6);
        ctx.lineWidth = spark.radius * (0.35 + (0.55 * k) / 6);
        ctx.beginPath();
        ctx.moveTo(x1, y1);
        ctx.lineTo(x2, y2);
        ctx.stroke();
      }
      const [ex, ey] = point(dx, dy, at.grow);
      ctx.beginPath();
      ctx.arc(ex, ey, spark.radius * 0.75, 0, Math.PI * 2);
      ctx.fill();
    }
    if (at.crackle > 0) {
      ctx.globalAlpha = at.crackle;
      for (const c of burst.crackles) {
        const [x, y] = point(c.dx, c.dy, at.grow);
        ctx.beginPath();
        ctx.arc(x, y, c.radius, 0, Math.PI * 2);
        ctx.fill();
      }
    }
  }
  ctx.globalAlpha = 1;
  ctx.shadowBlur = 0;
}
