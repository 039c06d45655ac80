import { audioContext, tone, whenRunning } from './audio';
import type { AmbientSound } from './focusTimer';

const NOISE_SECONDS = 4;
const NOISE_GAIN = 0.35;
const NOISE_RAMP_S = 0.8;

/** Three rising tones at the end of a phase. */
export function playFocusChime(): void {
  const ctx = audioContext();
  if (!ctx) return;
  whenRunning(ctx, (c) => {
    const at = c.currentTime;
    [880, 880, 1174].forEach((frequency, i) => tone(c, at + i * 0.25, { frequency, peak: 0.2, duration: 0.2, rise: 0.02, tail: 0.02 }));
  });
}

/** `length` samples of the noise colour; `random` gives values in [0, 1). */
export function noiseSamples(kind: Exclude<AmbientSound, 'off'>, length: number, random: () => number = Math.random): Float32Array {
  const out = new Float32Array(length);
  let brown = 0;
  let b0 = 0,
    b1 = 0,
    b2 = 0,
    b3 = 0,
    b4 = 0,
    b5 = 0,
    b6 = 0;
  for (let i = 0; i < length; i++) {
    const w = random() * 2 - 1;
    if (kind === 'white') {
      out[i] = w;
    } else if (kind === 'brown') {
      brown = (brown + 0.02 * w) / 1.02;
      out[i] = 3.5 * brown;
    } else {
      b0 = 0.99886 * b0 + 0.0555179 * w;
      b1 = 0.99332 * b1 + 0.0750759 * w;
      b2 = 0.969 * b2 + 0.153852 * w;
      b3 = 0.8665 * b3 + 0.3104856 * w;
      b4 = 0.55 * b4 + 0.5329522 * w;
      b5 = -0.7616 * b5 - 0.016898 * w;
      out[i] = 0.11 * (b0 + b1 + b2 + b3 + b4 + b5 + b6 + 0.5362 * w);
      b6 = 0.115926 * w;
    }
  }
  return out;
}

let playing: { kind: AmbientSound; source: AudioBufferSourceNode; gain: GainNode } | null = null;

function stopNoise(): void {
  if (!playing) return;
  try {
    playing.source.stop();
    playing.source.disconnect();
    playing.gain.disconnect();
  } catch {
    // already stopped
  }
  playing = null;
}

/** Plays the background noise of the kind, looping, or none for "off"; a failure leaves it off. */
export function setAmbientNoise(kind: AmbientSound): void {
  if ((playing?.kind ?? 'off') === kind) return;
  stopNoise();
  if (kind === 'off') return;
  const ctx = audioContext();
  if (!ctx) return;
  try {
    const length = Math.round(ctx.sampleRate * NOISE_SECONDS);
    const buffer = ctx.createBuffer(1, length, ctx.sampleRate);
    buffer.getChannelData(0).set(noiseSamples(kind, length));
    const source = ctx.createBufferSource();
    source.buffer = buffer;
    source.loop = true;
    const gain = ctx.createGain();
    gain.gain.setValueAtTime(0, ctx.currentTime);
    gain.gain.linearRampToValueAtTime(NOISE_GAIN, ctx.currentTime + NOISE_RAMP_S);
    source.connect(gain).connect(ctx.destination);
    source.start();
    playing = { kind, source, gain };
  } catch {
    stopNoise();
  }
}
