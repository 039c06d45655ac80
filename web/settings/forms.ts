/** An address worth sending a code to: a local part and a dotted domain, no spaces, one at sign. */
export function looksLikeEmail(text: string): boolean {
  return /^[^\s@]+@[^\s@]*\.[^\s@]*$/.test(text.trim());
}

/** The e-mail code field keeps digits only, at most six. */
export function codeDigits(text: string): string {
  return text.replace(/\D/g, '').slice(0, 6);
}

export const PASSPHRASE_MIN = 8;

export function passphraseReady(passphrase: string, repeat: string): boolean {
  return passphrase.length >= PASSPHRASE_MIN && passphrase === repeat;
}

/** The unlock button: a recovery code of 20 characters or more, or any passphrase. */
export function unlockReady(useCode: boolean, text: string): boolean {
  return useCode ? text.length >= 20 : text !== '';
}
