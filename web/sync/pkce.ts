import { sha256 } from '@noble/hashes/sha2.js';
import { randomBytes, toB64url, utf8 } from '../model';

export interface PkcePair {
  verifier: string;
  challenge: string;
}

/** The verifier stays on this device; only its SHA-256 leaves with the sign-in start. */
export function createPkce(): PkcePair {
  const verifier = toB64url(randomBytes(32));
  return { verifier, challenge: pkceChallenge(verifier) };
}

export function pkceChallenge(verifier: string): string {
  return toB64url(sha256(utf8(verifier)));
}
