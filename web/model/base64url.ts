const ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';

const VALUE_OF: Int8Array = (() => {
  const table = new Int8Array(128).fill(-1);
  for (let i = 0; i < ALPHABET.length; i++) table[ALPHABET.charCodeAt(i)] = i;
  return table;
})();

const CODE_OF: Uint8Array = Uint8Array.from(ALPHABET, (c) => c.charCodeAt(0));

// The alphabet is ASCII, which every decoder reads alike.
const ascii = new TextDecoder('latin1');

/**
 * Unpadded base64url: every byte that travels in a record or a request is written this way. The
 * characters go to a byte array read as text once: a string grown four characters at a time costs
 * an object per group, seconds and hundreds of megabytes for a sealed store.
 */
export function toB64url(bytes: Uint8Array): string {
  const whole = bytes.length - (bytes.length % 3);
  const out = new Uint8Array(Math.ceil((bytes.length * 4) / 3));
  let at = 0;
  for (let i = 0; i < whole; i += 3) {
    const n = (bytes[i]! << 16) | (bytes[i + 1]! << 8) | bytes[i + 2]!;
    out[at++] = CODE_OF[n >> 18]!;
    out[at++] = CODE_OF[(n >> 12) & 63]!;
    out[at++] = CODE_OF[(n >> 6) & 63]!;
    out[at++] = CODE_OF[n & 63]!;
  }
  const left = bytes.length - whole;
  if (left > 0) {
    const n = (bytes[whole]! << 16) | (left === 2 ? bytes[whole + 1]! << 8 : 0);
    out[at] = CODE_OF[n >> 18]!;
    out[at + 1] = CODE_OF[(n >> 12) & 63]!;
    if (left === 2) out[at + 2] = CODE_OF[(n >> 6) & 63]!;
  }
  return ascii.decode(out);
}

/**
 * `toB64url` of `bytes` as pieces of at most `chars` characters (a multiple of four), one at a
 * time: joined, they are the whole text.
 */
export function* toB64urlPieces(bytes: Uint8Array, chars: number): Generator<string, void, undefined> {
  const step = (chars / 4) * 3;
  for (let i = 0; i < bytes.length; i += step) yield toB64url(bytes.subarray(i, i + step));
}

/** Strict inverse of `toB64url`: padding and every other character outside the alphabet fail. */
export function fromB64url(text: string): Uint8Array {
  const out = new Uint8Array(Math.floor((text.length * 6) / 8));
  let bits = 0;
  let held = 0;
  let at = 0;
  for (let i = 0; i < text.length; i++) {
    const code = text.charCodeAt(i);
    const value = code < 128 ? VALUE_OF[code]! : -1;
    if (value < 0) throw new Error('bad base64url');
    held = ((held << 6) | value) & 0xffffff;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out[at++] = (held >> bits) & 0xff;
    }
  }
  return out;
}

/** True when every character of `text` belongs to the base64url alphabet. */
export function isB64url(text: string): boolean {
  return /^[A-Za-z0-9_-]*$/.test(text);
}
