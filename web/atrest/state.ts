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
}

const state: AtRestState = { mode: 'browser', raw: null, platform: null, recovering: false };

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

/** Back to a fresh page load (tests). */
export function resetAtRestState(): void {
  state.mode = 'browser';
  state.raw = null;
  state.platform = null;
  state.recovering = false;
}
