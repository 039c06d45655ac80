// One call per export the pages offer: build the text or page, name the file, hand it over.
// Each resolves to true when a file was written, false when the user cancelled, and rejects on failure.
import { todayStr, type List, type Task } from '../model';
import { safeFileName } from '../sharing';
import type { Review } from './compute';
import { reviewHtml, reviewMarkdown, type ReviewExportOptions } from './exportText';
import { listExportFileName, listHtml, listMarkdown, type ListExport } from './listExport';
import { bucketPostcardHtml, printableDayHtml, type PrintableDayOptions, type PrintableDayState } from './printables';
import { saveAsPdf, saveCsv, saveMarkdown } from './saving';
import { exportTasksCsv, tasksExportFileName, type TaskCsvState } from './taskCsv';
import { reviewReaders, type ExportIcon } from './readers';
import type { YearReview } from './yearReview';
import { yearReviewFileName, yearReviewHtml, yearReviewMarkdown } from './yearReviewText';

/** What a page's options give, else the icon in use: every printed page carries the person's colours. */
function withIcon<T extends { readonly icon?: ExportIcon }>(options: T): T & { readonly icon: ExportIcon } {
  return { ...options, icon: options.icon ?? reviewReaders().appIconColours() };
}

export function reviewFileName(review: Pick<Review, 'period' | 'window'>, extension: string): string {
  return safeFileName(`quorvane-${review.period}-review-${review.window.from}-to-${review.window.to}.${extension}`, `review.${extension}`);
}

/** The printable day's file: the product, a space and the date. */
export function printableDayFileName(date: string, extension: string): string {
  return `Quorvane ${date}.${extension}`;
}

export function exportReviewMarkdown(review: Review, options: ReviewExportOptions, now: number): Promise<boolean> {
  return saveMarkdown(reviewFileName(review, 'md'), reviewMarkdown(review, now, withIcon(options)));
}

export function exportReviewPdf(review: Review, options: ReviewExportOptions, now: number): Promise<boolean> {
  return saveAsPdf(reviewFileName(review, 'pdf'), reviewFileName(review, 'html'), reviewHtml(review, now, withIcon(options)));
}

export function exportYearReviewMarkdown(review: YearReview, options: ReviewExportOptions, now: number): Promise<boolean> {
  return saveMarkdown(yearReviewFileName(review, 'md'), yearReviewMarkdown(review, now, withIcon(options)));
}

export function exportYearReviewPdf(review: YearReview, options: ReviewExportOptions, now: number): Promise<boolean> {
  return saveAsPdf(yearReviewFileName(review, 'pdf'), yearReviewFileName(review, 'html'), yearReviewHtml(review, now, withIcon(options)));
}

export function exportPrintableDay(state: PrintableDayState, now: number, options: PrintableDayOptions): Promise<boolean> {
  const today = todayStr(now);
  return saveAsPdf(printableDayFileName(today, 'pdf'), printableDayFileName(today, 'html'), printableDayHtml(state, today, now, withIcon(options)));
}

export function exportBucketPostcard(
  item: List,
  steps: readonly Task[],
  photo: string | null,
  icon: ExportIcon | undefined,
  fileName: (extension: 'pdf' | 'html') => string,
  now: number,
): Promise<boolean> {
  return saveAsPdf(fileName('pdf'), fileName('html'), bucketPostcardHtml(item, steps, photo, withIcon({ icon }).icon, now));
}

export function exportListMarkdown(ex: ListExport, now: number): Promise<boolean> {
  return saveMarkdown(listExportFileName(ex.list, 'md'), listMarkdown(ex, now));
}

export function exportListPdf(ex: ListExport, now: number, icon?: ExportIcon): Promise<boolean> {
  return saveAsPdf(listExportFileName(ex.list, 'pdf'), listExportFileName(ex.list, 'html'), listHtml(ex, now, withIcon({ icon })));
}

export function exportAllTasksCsv(state: TaskCsvState, now: number): Promise<boolean> {
  return saveCsv(tasksExportFileName(now, 'csv'), exportTasksCsv(state));
}
