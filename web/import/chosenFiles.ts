import { t } from '../i18n';
import { notAnExport } from './reading';
import { detectImportSource, importSource, overridesChosenSource, type ImportSource } from './sources';
import type { ImportOptions, ImportResult, ImportSourceId } from './types';
import { csvFilesInZip, looksLikeZip } from './zip';

/** What a chosen file or pasted text gave, and from which source it was read. */
export interface ReadImport {
  readonly result: ImportResult;
  readonly source: ImportSourceId;
  /** The source the text looked like when that replaced the user's choice. */
  readonly detected: ImportSourceId | null;
  /** The preview's name for what was read: a file name, "n files" or pasted text. */
  readonly from: string;
}

/** A file as the chooser gives it: a name, its bytes and its text. */
export interface ChosenFile {
  readonly name: string;
  bytes(): Promise<Uint8Array>;
  text(): Promise<string>;
}

/** A file of the chooser as the readers take it. */
export function chosenOf(file: File): ChosenFile {
  return { name: file.name, bytes: async () => new Uint8Array(await file.arrayBuffer()), text: () => file.text() };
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
  if (chosen.accepts.includes('.zip') && chosen.filesImporter && files.length === 1) {
    const bytes = await first.bytes();
    if (looksLikeZip(bytes)) {
      const inside = csvFilesInZip(bytes);
      const result = inside && inside.length > 0 ? chosen.filesImporter(inside, options) : notAnExport('import.zipNoCsv');
      return { result, source: chosen.id, detected: null, from };
    }
  }
  if (files.length > 1 && chosen.filesImporter) {
    const texts = await Promise.all(files.map(async (f) => ({ name: f.name, text: await f.text() })));
    return { result: chosen.filesImporter(texts, options), source: chosen.id, detected: null, from };
  }
  return readText(chosen.id, await first.text(), first.name, from, options);
}
