// The exports other pages offer (the list menu, Today's print button, the bucket list's postcard),
// loaded with the review code on first use.
import { t } from '../i18n';
import type { List, Tag, Task } from '../model';
import { calendarStore, visibleCalendarEvents } from '../reminders';
import { uiStore, type ListExportKind } from '../shell';
import { copyText, photoDataUrl, validCountdownImage } from '../sharing';
import { store } from '../store';
import { loadReview } from './reviewLinks';

const toast = (text: string) => uiStore.getState().showToast(text);

export async function exportList(listId: string, kind: ListExportKind, choices: { readonly includeDone: boolean; readonly inPlace: boolean }): Promise<void> {
  try {
    const review = await loadReview();
    const now = Date.now();
    const ex = review.listForExport(store.getState(), listId, now, choices);
    if (!ex || review.listExportSize(ex) === 0) {
      toast(t('list.exportNothing'));
      return;
    }
    if (kind === 'copy') {
      // A refused clipboard is a failure like any other: the user is told, never that it worked.
      if (!(await copyText(review.listText(ex)))) throw new Error('clipboard refused');
      toast(t('list.exportCopied'));
    } else if (kind === 'markdown') await review.exportListMarkdown(ex, now);
    else await review.exportListPdf(ex, now);
  } catch {
    toast(t('review.exportFailed'));
  }
}

export async function exportTasksCsv(records: { readonly tasks: readonly Task[]; readonly lists: readonly List[]; readonly tags: readonly Tag[] }): Promise<void> {
  try {
    const review = await loadReview();
    await review.exportAllTasksCsv(records, Date.now());
  } catch {
    toast(t('review.exportFailed'));
  }
}

export async function printToday(): Promise<void> {
  try {
    const review = await loadReview();
    const events = visibleCalendarEvents(calendarStore.getState());
    await review.exportPrintableDay(store.getState(), Date.now(), { name: review.signedInName(), events });
  } catch {
    // Today's print button says nothing when the page cannot be opened.
  }
}

export async function bucketPostcard(itemId: string): Promise<void> {
  try {
    const review = await loadReview();
    const { lists, tasks } = store.getState();
    const item = lists.get(itemId);
    if (!item || item.deleted) throw new Error('no such bucket item');
    const steps = [...tasks.values()].filter((task) => !task.deleted && task.listId === item.id);
    const photo = validCountdownImage(item.bucketPhoto) ? await photoDataUrl(item.bucketPhoto) : null;
    const { bucketPostcardFileName } = await import('../goals');
    await review.exportBucketPostcard(item, steps, photo, undefined, (extension) => bucketPostcardFileName(item.name, extension), Date.now());
  } catch {
    toast(t('review.exportFailed'));
  }
}
