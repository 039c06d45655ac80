import { unzipSync } from 'fflate';
import type { NamedText } from './types';

/** Entries bigger than this are not inflated: no export's CSV is near it, a zip bomb is. */
const ENTRY_LIMIT = 64 * 1024 * 1024;

/**
 * The CSV files inside a zip, as text, in the zip's order; null when the bytes are not a zip
 * that can be read.
 */
export function csvFilesInZip(bytes: Uint8Array): NamedText[] | null {
  try {
    const entries = unzipSync(bytes, { filter: (file) => /\.csv$/i.test(file.name) && !file.name.startsWith('__MACOSX/') && file.originalSize <= ENTRY_LIMIT });
    const decoder = new TextDecoder('utf-8');
    return Object.entries(entries).map(([name, data]) => ({ name: name.replace(/^.*\//, ''), text: decoder.decode(data) }));
  } catch {
    return null;
  }
}

/** Whether bytes start like a zip archive. */
export function looksLikeZip(bytes: Uint8Array): boolean {
  return bytes.length >= 4 && bytes[0] === 0x50 && bytes[1] === 0x4b && bytes[2] === 0x03 && bytes[3] === 0x04;
}
