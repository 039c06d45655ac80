import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

// A stand-in audio context that records what would be played: each tone's frequency, its gain
// ramps and when its oscillator starts and stops.
interface Played {
  frequency: number;
  ramps: [string, number, number][];
  start: number;
  stop: number;
}
const played: Played[] = [];
let state: 'running' | 'suspended' = 'running';
let resumes = 0;

class RecordingAudioContext {
  currentTime = 2;
  destination = {};
  get state() {
    return state;
  }
  createOscillator() {
    const tone: Played = { frequency: 0, ramps: [], start: NaN, stop: NaN };
    played.push(tone);
    return {
      type: '',
      frequency: {
        set value(v: number) {
          tone.frequency = v;
        },
      },
      connect: (node: unknown) => node,
      start: (at: number) => (tone.start = at),
      stop: (at: number) => (tone.stop = at),
      tone,
    };
  }
  createGain() {
    const ramps: [string, number, number][] = [];
    const gain = {
      setValueAtTime: (v: number, at: number) => ramps.push(['set', v, at]),
      exponentialRampToValueAtTime: (v: number, at: number) => ramps.push(['exp', v, at]),
    };
    // The gain belongs to the tone made just before it.
    played.at(-1)!.ramps = ramps;
    return { gain, connect: (node: unknown) => node };
  }
  resume() {
    resumes++;
    state = 'running';
    return Promise.resolve();
  }
}

async function load(withAudio = true) {
  vi.resetModules();
  if (withAudio) vi.stubGlobal('AudioContext', RecordingAudioContext);
  else vi.stubGlobal('AudioContext', undefined);
  const [{ playCompletionSound }, { playFanfare }, { store }] = await Promise.all([import('./habitSound'), import('./fanfare'), import('../store')]);
  store.getState().updateSettings({ completionSound: true });
  return { playCompletionSound, playFanfare, store };
}

const near = (x: number) => Math.round(x * 1e6) / 1e6;
const summary = () => played.map((p) => ({ f: p.frequency, start: near(p.start), stop: near(p.stop), ramps: p.ramps.map(([k, v, at]) => [k, v, near(at)]) }));

beforeEach(() => {
  played.length = 0;
  state = 'running';
  resumes = 0;
});
afterEach(() => {
  vi.unstubAllGlobals();
});

describe('the completion chime', () => {
  it('plays two tones with their ramps and start times', async () => {
    const { playCompletionSound } = await load();
    playCompletionSound(1000);
    expect(summary()).toEqual([
      {
        f: 1046.5,
        start: 2,
        stop: 2.15,
        ramps: [
          ['set', 0.0001, 2],
          ['exp', 0.09, 2.008],
          ['exp', 0.0001, 2.13],
        ],
      },
      {
        f: 1568,
        start: 2.055,
        stop: 2.255,
        ramps: [
          ['set', 0.0001, 2.055],
          ['exp', 0.07, 2.063],
          ['exp', 0.0001, 2.235],
        ],
      },
    ]);
  });

  it('plays once for two ticks within 90 ms, again after', async () => {
    const { playCompletionSound } = await load();
    for (const at of [1000, 1089, 1090]) playCompletionSound(at);
    expect(played.map((p) => p.frequency)).toEqual([1046.5, 1568, 1046.5, 1568]);
  });

  it('resumes a suspended context first, then plays', async () => {
    const { playCompletionSound } = await load();
    state = 'suspended';
    playCompletionSound(1000);
    expect(played).toEqual([]);
    await Promise.resolve();
    await Promise.resolve();
    expect([resumes, played.length]).toEqual([1, 2]);
  });
});

describe('the fanfare', () => {
  it('plays four rising tones 90 ms apart, the last louder and longer', async () => {
    const { playFanfare } = await load();
    playFanfare();
    expect(summary().map(({ f, start, stop, ramps }) => [f, start, stop, ramps[1]![1]])).toEqual([
      [1046.5, 2, 2.24, 0.07],
      [1318.5, 2.09, 2.33, 0.07],
      [1568, 2.18, 2.42, 0.07],
      [2093, 2.27, 2.99, 0.08],
    ]);
  });
});

describe('silence', () => {
  it('plays nothing while the completion sound is off', async () => {
    const { playCompletionSound, playFanfare, store } = await load();
    store.getState().updateSettings({ completionSound: false });
    playCompletionSound(5000);
    playFanfare();
    expect(played).toEqual([]);
  });

  it('skips every sound without a word where there is no audio', async () => {
    const { playCompletionSound, playFanfare } = await load(false);
    expect(() => {
      playCompletionSound(1000);
      playFanfare();
    }).not.toThrow();
    expect(played).toEqual([]);
  });
});
