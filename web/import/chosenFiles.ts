import { t } from '../i18n';
import { notAnExport } from './reading';
import { detectImportSource, importSource, overridesChosenSource, type ImportSource } from './sources';
import { decodeImportBytes } from './encoding';
import { fileBytes } from './fileSlices';
import type { ImportOptions, ImportResult, ImportSourceId, NamedText } from './types';
import { ZIP_ENTRIES_MAX, ZIP_TOTAL_MAX, csvFilesInZip, looksLikeZip } from './zip';

/** What a chosen file or pasted text gave, and from which source it was read. */
export interface ReadImport {
  readonly result: ImportResult;
  readonly source: ImportSourceId;
  /** The source the text looked like when that replaced the user's choice. */
  readonly detected: ImportSourceId | null;
  /** The preview's name for what was read: a file name, "n files" or pasted text. */
  readonly from: string;
}

/** A file as the chooser gives it: a name and its bytes. */
export interface ChosenFile {
  readonly name: string;
  bytes(): Promise<Uint8Array>;
}

/** A file of the chooser as the readers take it. */
export function chosenOf(file: File): ChosenFile {
  return { name: file.name, bytes: () => fileBytes(file) };
}

/** Files' texts as the importers take them, with a warning for each that was not Unicode text. */
function textsOf(files: readonly { readonly name: string; readonly bytes: Uint8Array }[], warnings: string[]): NamedText[] {
  return files.map(({ name, bytes }) => {
    const { text, encoding } = decodeImportBytes(bytes);
    if (encoding === 'windows-1252') warnings.push(t('import.readAsWindows1252', { name }));
    return { name, text };
  });
}

/** A read with the warnings of its reading first. */
function withWarnings(read: ReadImport, warnings: readonly string[]): ReadImport {
  return warnings.length === 0 ? read : { ...read, result: { ...read.result, warnings: [...warnings, ...read.result.warnings] } };
}

/** A text read by the chosen source, or by the source it plainly came from. */
export function readText(chosen: ImportSourceId, text: string, name: string, from: string, options: ImportOptions): ReadImport {
  const detected = detectImportSource(text, name);
  const source = overridesChosenSource(chosen, detected) ? detected! : chosen;
  return { result: importSource(source).importer(text, options), source, detected: source === chosen ? null : source, from };
}

function fromFiles(files: readonly ChosenFile[]): string {
  return files.length === 1 ? t('import.fromFile', { name: files[0]!.name }) : t('import.fromFiles', { count: files.length });
}

/**
 * The chosen files read by the source: a zip (for the source that exports one) unpacked into its
 * CSV files, several files by the source's multi-file reader, else the one file as text.
 */
export async function readChosenFiles(chosen: ImportSource, files: readonly ChosenFile[], options: ImportOptions): Promise<ReadImport> {
  const from = fromFiles(files);
  const first = files[0];
  if (!first) return { result: notAnExport('import.nothingFound'), source: chosen.id, detected: null, from };
  const warnings: string[] = [];
  const mine = (result: ImportResult): ReadImport => withWarnings({ result, source: chosen.id, detected: null, from }, warnings);
  if (chosen.accepts.includes('.zip') && chosen.filesImporter && files.length === 1) {
    const bytes = await first.bytes();
    if (looksLikeZip(bytes)) {
      const inside = csvFilesInZip(bytes);
      if (inside === 'tooLarge') return mine(notAnExport('import.zipTooLarge', { entries: String(ZIP_ENTRIES_MAX), megabytes: String(ZIP_TOTAL_MAX / 1024 / 1024) }));
      return mine(inside && inside.length > 0 ? chosen.filesImporter(textsOf(inside, warnings), options) : notAnExport('import.zipNoCsv'));
    }
  }
  const texts = textsOf(await Promise.all(files.map(async (f) => ({ name: f.name, bytes: await f.bytes() }))), warnings);
  if (files.length > 1 && chosen.filesImporter) return mine(chosen.filesImporter(texts, options));
  const { name, text } = texts[0]!;
  // A source whose files name their lists reads one file as it reads several: by its name.
  if (chosen.filesImporter && !overridesChosenSource(chosen.id, detectImportSource(text, name))) return mine(chosen.filesImporter(texts, options));
  return withWarnings(readText(chosen.id, text, name, from, options), warnings);
}
