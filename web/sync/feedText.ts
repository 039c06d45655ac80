// A calendar feed's text as the service hands it over.

const CR = 0x0d;
const LF = 0x0a;
const isFoldSpace = (byte: number | undefined) => byte === 0x20 || byte === 0x09;

/**
 * The bytes of a feed as text, with its folded lines joined before decoding: a writer folds at 75
 * octets, which may fall inside the bytes of one character, and decoding first would turn each
 * half into a replacement character.
 */
export function unfoldedFeedText(bytes: Uint8Array): string {
  const out = new Uint8Array(bytes.length);
  let n = 0;
  for (let i = 0; i < bytes.length; i++) {
    const byte = bytes[i]!;
    if (byte === CR && bytes[i + 1] === LF && isFoldSpace(bytes[i + 2])) i += 2;
    else if ((byte === LF || byte === CR) && isFoldSpace(bytes[i + 1])) i += 1;
    else out[n++] = byte;
  }
  return new TextDecoder().decode(out.subarray(0, n));
}
