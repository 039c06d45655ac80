// One audio context for the page, made on first use. Where the platform has none (or refuses
// one) every sound is silently skipped.

let context: AudioContext | null | undefined;

function resumeOnInput(ctx: AudioContext): void {
  // Autoplay rules keep a context suspended until the user presses something on the page.
  const resume = () => {
    if (ctx.state === 'suspended') void ctx.resume().catch(() => undefined);
  };
  window.addEventListener('pointerdown', resume, true);
  window.addEventListener('keydown', resume, true);
}

export function audioContext(): AudioContext | null {
  if (context !== undefined) return context;
  try {
    const Ctor = globalThis.AudioContext;
    context = typeof Ctor === 'function' ? new Ctor() : null;
    if (context && typeof window !== 'undefined') resumeOnInput(context);
  } catch {
    context = null;
  }
  return context;
}

/** Plays `play` now, or once a suspended context has resumed. */
export function whenRunning(ctx: AudioContext, play: (ctx: AudioContext) => void): void {
  const safely = () => {
    try {
      play(ctx);
    } catch {
      // A sound that cannot play is left out.
    }
  };
  if (ctx.state === 'suspended') void ctx.resume().then(safely, () => undefined);
  else safely();
}

export interface ToneShape {
  readonly frequency: number;
  readonly peak: number;
  /** Seconds from the start to the end of the fall. */
  readonly duration: number;
  /** Seconds to rise to the peak. */
  readonly rise: number;
  /** Seconds after the fall's end that the oscillator stops. */
  readonly tail: number;
}

/** A sine tone rising and falling exponentially from and to near silence. */
export function tone(ctx: AudioContext, start: number, shape: ToneShape): void {
  const osc = ctx.createOscillator();
  const gain = ctx.createGain();
  osc.type = 'sine';
  osc.frequency.value = shape.frequency;
  gain.gain.setValueAtTime(0.0001, start);
  gain.gain.exponentialRampToValueAtTime(shape.peak, start + shape.rise);
  gain.gain.exponentialRampToValueAtTime(0.0001, start + shape.duration);
  osc.connect(gain).connect(ctx.destination);
  osc.start(start);
  osc.stop(start + shape.duration + shape.tail);
}
