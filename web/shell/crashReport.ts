import { exportJson, whenHydrated, type BackupSource } from '../store';
import { rawStore as store } from '../store/raw';

/** The maker's support address shown on the crash screen. */
export const SUPPORT_EMAIL = 'support@quorvane.app';

/** "Name: message", a blank line and the stack, trimmed: the useful part of a crash. */
export function crashDetails(error: unknown): string {
  if (error instanceof Error) return `${error.name}: ${error.message}\n\n${error.stack ?? ''}`.trim();
  return `Error: ${String(error)}`.trim();
}

/** "quorvane-export-" and today's date in UTC. */
export function exportFileName(now: Date): string {
  return `quorvane-export-${now.toISOString().slice(0, 10)}.json`;
}

/**
 * Whether the shell loaded this page as the crash screen of a page whose web process kept
 * ending (the address carries "crashed=1").
 */
export function keptCrashing(url: URL): boolean {
  return url.searchParams.get('crashed') === '1';
}

/** The page's address without the crash-screen mark. */
export function withoutCrashMark(url: URL): string {
  const next = new URL(url.href);
  next.searchParams.delete('crashed');
  return next.href;
}

/** The crash screen's copy: the whole snapshot, locked lists included, as a backup file. */
export function crashCopy(snapshot: BackupSource, now: Date): { readonly name: string; readonly text: string } {
  return { name: exportFileName(now), text: exportJson(snapshot, { exportedAt: now.getTime() }) };
}

/**
 * Saves a copy of the local data as a backup file (the data page's format, every list included,
 * so it can be restored), once it is loaded; any failure is silent.
 */
export async function downloadLocalData(now: Date = new Date()): Promise<void> {
  try {
    // A crash screen shown at start has not loaded the data yet: a copy of nothing helps no one.
    await whenHydrated();
    const copy = crashCopy(store.getState().toSnapshot(), now);
    const url = URL.createObjectURL(new Blob([copy.text], { type: 'application/json' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = copy.name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  } catch {
    // Nothing more can be done from a crashed screen.
  }
}
