import { unzipSync } from 'fflate';

/** Entries bigger than this are not inflated: no export's CSV is near it, a zip bomb is. */
const ENTRY_LIMIT = 64 * 1024 * 1024;
/** All the CSV files of a zip together: an export of every project stays far below it. */
export const ZIP_TOTAL_MAX = 128 * 1024 * 1024;
/** Entries a zip may list: an export has one per project. */
export const ZIP_ENTRIES_MAX = 2_000;

/** A CSV file inside a zip, still as bytes (its encoding is found as a chosen file's is). */
export interface ZipEntry {
  readonly name: string;
  readonly bytes: Uint8Array;
}

/**
 * The CSV files inside a zip, in the zip's order; null when the bytes are not a zip that can be
 * read, 'tooLarge' when it lists more than `ZIP_ENTRIES_MAX` entries or its CSV files would
 * inflate to more than `ZIP_TOTAL_MAX` together (nothing is inflated then).
 */
export function csvFilesInZip(bytes: Uint8Array): ZipEntry[] | null | 'tooLarge' {
  let entries = 0;
  let total = 0;
  let tooLarge = false;
  try {
    const files = unzipSync(bytes, {
      filter: (file) => {
        entries += 1;
        const wanted = /\.csv$/i.test(file.name) && !file.name.startsWith('__MACOSX/') && file.originalSize <= ENTRY_LIMIT;
        if (wanted) total += file.originalSize;
        if (entries > ZIP_ENTRIES_MAX || total > ZIP_TOTAL_MAX) tooLarge = true;
        return wanted && !tooLarge;
      },
    });
    if (tooLarge) return 'tooLarge';
    return Object.entries(files).map(([name, data]) => ({ name: name.replace(/^.*\//, ''), bytes: data }));
  } catch {
    return tooLarge ? 'tooLarge' : null;
  }
}

/** Whether bytes start like a zip archive. */
export function looksLikeZip(bytes: Uint8Array): boolean {
  return bytes.length >= 4 && bytes[0] === 0x50 && bytes[1] === 0x4b && bytes[2] === 0x03 && bytes[3] === 0x04;
}
