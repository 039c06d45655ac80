// Random bytes in two strengths. Which one a caller takes is a decision, so each has its own name.

/**
 * Bytes for secrets (keys, IVs, salts, verifiers) from the platform's cryptographic source. There is
 * deliberately no weaker fallback: without the source this throws.
 */
export function randomBytes(length: number): Uint8Array {
  const source = globalThis.crypto;
  if (!source || typeof source.getRandomValues !== 'function') {
    throw new Error('crypto.getRandomValues must be defined');
  }
  return source.getRandomValues(new Uint8Array(length));
}

/**
 * Bytes for ids, which must be unlikely to collide but need not be secret: the cryptographic source
 * where it works, else `Math.random`, so that creating a record never fails for want of it.
 */
export function idRandomBytes(length: number): Uint8Array {
  try {
    return randomBytes(length);
  } catch {
    const bytes = new Uint8Array(length);
    for (let i = 0; i < length; i++) bytes[i] = Math.floor(Math.random() * 256);
    return bytes;
  }
}
