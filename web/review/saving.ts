// Handing exports to the user: Markdown and CSV through the save dialog, printable pages through
// the desktop's browser, which prints them to PDF far better than a web view can here.
import { t } from '../i18n';
import type { ReviewExport, Settings } from '../model';
import { authStore } from '../sync';
import type { ReviewExportOptions } from './exportText';
import { shellExportPorts, type ExportPorts } from './shellPorts';

export type { ExportPorts };

export const MARKDOWN_TYPE = 'text/markdown';
export const CSV_TYPE = 'text/csv;charset=utf-8';
/** The folder below the program's cache that printable pages are written to. */
export const EXPORTS_FOLDER = 'exports';

let ports: ExportPorts | null = null;

export function setExportPorts(next: ExportPorts): void {
  ports = next;
}

function currentPorts(): ExportPorts {
  return (ports ??= shellExportPorts());
}

export function saveMarkdown(name: string, text: string): Promise<boolean> {
  return currentPorts().saveTextFile(name, text, MARKDOWN_TYPE);
}

export function saveCsv(name: string, text: string): Promise<boolean> {
  return currentPorts().saveTextFile(name, text, CSV_TYPE);
}

/**
 * Writes the page to the cache's exports folder (replacing an older one of that name) and opens it
 * in the desktop's browser, where the user prints it to PDF. Any failure rejects.
 */
export async function openHtmlForPrinting(htmlName: string, html: string): Promise<boolean> {
  const p = currentPorts();
  // The name is ours, but a list or item name went into it: never let it climb out of the folder.
  if (htmlName === '' || /[\\/]/.test(htmlName) || htmlName === '.' || htmlName === '..') throw new Error('bad export file name');
  const folder = `${(await p.cacheDir()).replace(/\/+$/, '')}/${EXPORTS_FOLDER}`;
  await p.mkdir(folder);
  const path = `${folder}/${htmlName}`;
  await p.writeTextFile(path, html);
  await p.openPath(path);
  p.toast(t('review.exportOpenedInBrowser'));
  return true;
}

/**
 * Saves a printable page as PDF. This desktop cannot print to a file itself, so the page always
 * goes to the browser; `pdfName` is what a shell that can would offer in its save dialog.
 */
export function saveAsPdf(pdfName: string, htmlName: string, html: string): Promise<boolean> {
  void pdfName;
  return openHtmlForPrinting(htmlName, html);
}

/** The review exports' choices: the settings' and the signed-in person's name. */
export function reviewExportOptions(name: string | null, reviewExport: ReviewExport | Settings['reviewExport']): ReviewExportOptions {
  return { name, export: reviewExport };
}

/** The signed-in person's name for an export's brand line, or null. */
export function signedInName(): string | null {
  const { status, user } = authStore.getState();
  return status === 'signed_in' ? user?.name?.trim() || null : null;
}
