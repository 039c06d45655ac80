// The page's at-rest state: set by the bootstrap once per page load, read by the wrappers, the
// snapshot codec and the settings. Only this subsystem writes it.

export type AtRestMode = 'browser' | 'on' | 'no-keychain' | 'failed' | 'locked-out' | 'key-missing';

interface AtRestState {
  mode: AtRestMode;
  /** The raw key for local-storage values; null outside the shell and when the mode is not "on". */
  raw: Uint8Array | null;
  /** The same key in the platform's cryptography, non-extractable, for the snapshot. */
  platform: CryptoKey | null;
  /** While a recovered copy is written, the application's own writes are dropped. */
  recovering: boolean;
  /**
   * While the notice that the stored data does not open with the keychain's key stands, the
   * application's writes wait: none may land over what does not open before it is kept.
   */
  held: boolean;
}

const state: AtRestState = { mode: 'browser', raw: null, platform: null, recovering: false, held: false };
let released: (() => void)[] = [];

export function atRestMode(): AtRestMode {
  return state.mode;
}

export function setMode(mode: AtRestMode): void {
  state.mode = mode;
}

export function rawKey(): Uint8Array | null {
  return state.raw;
}

export function platformKey(): CryptoKey | null {
  return state.platform;
}

export function setKeys(raw: Uint8Array | null, platform: CryptoKey | null): void {
  state.raw = raw;
  state.platform = platform;
}

export function isRecovering(): boolean {
  return state.recovering;
}

export function setRecovering(on: boolean): void {
  state.recovering = on;
}

/** The application's writes must not land now: a recovery is written, or the wrong-key notice stands. */
export function writesHeld(): boolean {
  return state.recovering || state.held;
}

export function holdWrites(): void {
  state.held = true;
}

/** Lets held writes go (never while a recovery is written: the page reloads after it). */
export function releaseWrites(): void {
  state.held = false;
  if (state.recovering) return;
  const waiting = released;
  released = [];
  for (const go of waiting) go();
}

/** Resolves once writes may land; never while a recovery is written. */
export function whenWritesAllowed(): Promise<void> {
  if (!writesHeld()) return Promise.resolve();
  return new Promise((resolve) => released.push(resolve));
}

/** Back to a fresh page load (tests). */
export function resetAtRestState(): void {
  state.mode = 'browser';
  state.raw = null;
  state.platform = null;
  state.recovering = false;
  state.held = false;
  released = [];
}
