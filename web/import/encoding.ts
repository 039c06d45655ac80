// The text of a chosen file, whatever it was saved as: exports come from programs and spreadsheets
// that write UTF-8, UTF-16 or the old Western European code page.

export type ImportEncoding = 'utf-8' | 'utf-16le' | 'utf-16be' | 'windows-1252';

export interface DecodedText {
  readonly text: string;
  readonly encoding: ImportEncoding;
}

/** Bytes looked at to tell UTF-16 without a byte-order mark. */
const SNIFF_BYTES = 4096;

/**
 * Which half of each pair of bytes is mostly zero: text in UTF-16 without a byte-order mark whose
 * letters are mostly Latin has a zero in every other byte, which UTF-8 text never has.
 */
function utf16Without(bytes: Uint8Array): ImportEncoding | null {
  const pairs = Math.floor(Math.min(bytes.length, SNIFF_BYTES) / 2);
  if (pairs < 2) return null;
  let evenZero = 0;
  let oddZero = 0;
  for (let i = 0; i < pairs; i++) {
    if (bytes[2 * i] === 0) evenZero += 1;
    if (bytes[2 * i + 1] === 0) oddZero += 1;
  }
  if (oddZero >= pairs * 0.4 && evenZero <= pairs * 0.05) return 'utf-16le';
  if (evenZero >= pairs * 0.4 && oddZero <= pairs * 0.05) return 'utf-16be';
  return null;
}

/** What Windows-1252 has at 0x80 to 0x9F, where ISO 8859-1 has control characters (five unused). */
const CP1252_HIGH =
  '\u20ac\u0081\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\u008d\u017d\u008f' +
  '\u0090\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a\u0153\u009d\u017e\u0178';

/** Windows-1252 by its table: not every platform's decoder of that name knows more than ISO 8859-1. */
function windows1252(bytes: Uint8Array): string {
  const parts: string[] = [];
  for (let at = 0; at < bytes.length; at += 8192) {
    const codes = Array.from(bytes.subarray(at, at + 8192), (b) => (b >= 0x80 && b <= 0x9f ? CP1252_HIGH.charCodeAt(b - 0x80) : b));
    parts.push(String.fromCharCode(...codes));
  }
  return parts.join('');
}

/**
 * A file's text: by its byte-order mark (UTF-8, UTF-16 little or big end first), else UTF-16 when
 * every other byte is zero, else UTF-8 when the bytes are valid UTF-8, else Windows-1252: never
 * replacement characters in place of a file's accents. The mark is not part of the text.
 */
export function decodeImportBytes(bytes: Uint8Array): DecodedText {
  const marked: [ImportEncoding, number] | null =
    bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf
      ? ['utf-8', 3]
      : bytes[0] === 0xff && bytes[1] === 0xfe
        ? ['utf-16le', 2]
        : bytes[0] === 0xfe && bytes[1] === 0xff
          ? ['utf-16be', 2]
          : null;
  const encoding = marked ? marked[0] : utf16Without(bytes);
  const from = marked ? marked[1] : 0;
  const body = bytes.subarray(from);
  if (encoding !== null) return { text: new TextDecoder(encoding, { ignoreBOM: true }).decode(body), encoding };
  try {
    return { text: new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }).decode(body), encoding: 'utf-8' };
  } catch {
    return { text: windows1252(body), encoding: 'windows-1252' };
  }
}
