import { useEffect, useMemo, useState } from 'react';
import { getLocale, t } from '../i18n';
import {
  attachmentBytes,
  attachmentsToDownload,
  cleanUpFiles,
  downloadAll,
  formatBytes,
  largestTasks,
  localAttachmentBytes,
  pickFolderWriter,
  refreshStorageUsage,
  refreshStorageUsageIfStale,
  useStorageUsage,
} from '../sharing';
import type { TaskBytes } from '../sharing';
import { ask, uiStore } from '../shell';
import { store, useVesk } from '../store';
import { rawStore } from '../store/raw';
import { api, useAuth } from '../sync';

/** Until the service has answered, the device's own sum stands in, against the usual quota. */
const STAND_IN_QUOTA = 10 * 1024 ** 3;
const LARGEST_SHOWN = 25;

const toast = (text: string, sticky = false) => uiStore.getState().showToast(text, undefined, sticky);

function today(): string {
  const d = new Date();
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
}

async function downloadEverything(): Promise<void> {
  const writer = await pickFolderWriter(`quorvane-attachments-${today()}`);
  if (!writer) return;
  const state = store.getState();
  const items = attachmentsToDownload(state.tasks, state.lists, { inbox: t('common.inbox'), untitled: t('common.untitled') });
  const { done, missing, unwritten } = await downloadAll(
    items,
    writer,
    (item) => attachmentBytes(item.attachment),
    (n, total) => toast(t('storage.downloading', { done: n, total }), true),
  );
  if (unwritten > 0) toast(t('storage.downloadedUnwritten', { done, missing, unwritten }));
  else toast(missing > 0 ? t('storage.downloadedSome', { done, missing }) : t('storage.downloaded', { done }));
}

async function cleanUp(): Promise<void> {
  // A file of a closed locked list's task is still referred to: the clean-up reads the whole store.
  const { found, deleted } = await cleanUpFiles(rawStore, {
    listFiles: (kind, cursor) => api.listFiles(kind, cursor),
    deleteFile: (id) => api.deleteFile(id),
    confirm: async (count) => (await ask({ title: t('storage.cleanUpFound', { count }), message: t('storage.cleanUpHint'), confirmLabel: t('storage.delete'), danger: true })) !== false,
    now: Date.now,
  });
  if (found === 0) toast(t('storage.cleanUpNothing'));
  if (deleted === null || found === 0) return;
  toast(t('storage.cleanedUp', { count: deleted }));
  void refreshStorageUsage();
}

async function deleteWithFiles(row: TaskBytes): Promise<void> {
  const title = row.task.title || t('common.untitled');
  const answer = await ask({ title: t('storage.deleteTaskConfirm', { title }), confirmLabel: t('storage.delete'), danger: true });
  if (answer === false) return;
  store.getState().deleteTask(row.task.id, { bin: false });
  toast(t('storage.taskAndFilesDeleted'));
}

function Meter() {
  const locale = getLocale();
  const usage = useStorageUsage((s) => s.usage);
  const error = useStorageUsage((s) => s.error);
  const loading = useStorageUsage((s) => s.loading);
  const tasks = useVesk((s) => s.tasks);
  const local = useMemo(() => localAttachmentBytes(tasks), [tasks]);
  const used = usage?.used ?? local;
  const quota = usage?.quota || STAND_IN_QUOTA;
  const photos = usage?.photosBytes ?? 0;
  const files = usage?.attachmentsBytes ?? local;
  const share = (n: number) => `${Math.min(100, (n / quota) * 100)}%`;
  const percent = new Intl.NumberFormat(locale, { style: 'percent', maximumFractionDigits: 0 }).format(Math.min(1, used / quota));

  return (
    <section className="storage__meter" aria-label={t('storage.meter')}>
      <p className="storage__used">
        {t('storage.used', { used: formatBytes(used, locale), quota: formatBytes(quota, locale) })} · {percent}
      </p>
      <div className="storage__bar" role="meter" aria-label={t('storage.meter')} aria-valuemin={0} aria-valuemax={quota} aria-valuenow={used} aria-valuetext={percent}>
        <span className="storage__bar-photos" style={{ width: share(photos) }} />
        <span className="storage__bar-files" style={{ width: share(files) }} />
      </div>
      <p className="storage__parts">
        <span className="storage__key storage__key--photos">{t('storage.photos', { size: formatBytes(photos, locale) })}</span>
        <span className="storage__key storage__key--files">{t('storage.attachments', { size: formatBytes(files, locale) })}</span>
      </p>
      {error && <p className="settings__hint">{t('storage.offline')}</p>}
      <div className="settings__row">
        <button type="button" className="btn" disabled={loading} onClick={() => void refreshStorageUsage()}>
          {t('storage.refresh')}
        </button>
      </div>
    </section>
  );
}

function LargestTasks() {
  const [shown, setShown] = useState(false);
  const tasks = useVesk((s) => s.tasks);
  const rows = useMemo(() => (shown ? largestTasks(tasks, LARGEST_SHOWN) : []), [shown, tasks]);
  const locale = getLocale();
  const open = (id: string) => {
    uiStore.getState().setSettingsOpen(false);
    uiStore.getState().selectTask(id);
  };

  return (
    <section className="settings__block">
      <h3 className="settings__subhead">{t('storage.largestTasks')}</h3>
      {!shown && (
        <button type="button" className="btn" onClick={() => setShown(true)}>
          {t('storage.showLargest')}
        </button>
      )}
      {shown && rows.length === 0 && <p className="settings__hint">{t('storage.noAttachments')}</p>}
      {shown && rows.length > 0 && (
        <ul className="storage__largest">
          {rows.map((row) => {
            const title = row.task.title || t('common.untitled');
            return (
              <li key={row.task.id} className="storage__task">
                <button type="button" className="storage__task-open" aria-label={t('storage.openTask', { title })} onClick={() => open(row.task.id)}>
                  <span className="storage__task-title">{title}</span>
                  <span className="storage__task-size">{formatBytes(row.bytes, locale)}</span>
                </button>
                <button type="button" className="btn btn--danger" aria-label={t('storage.deleteTask', { title })} onClick={() => void deleteWithFiles(row)}>
                  {t('storage.delete')}
                </button>
              </li>
            );
          })}
        </ul>
      )}
    </section>
  );
}

/** The account's storage: how much is used, the biggest tasks, and the two sweeps. */
export function StoragePage() {
  const signedIn = useAuth((s) => s.status === 'signed_in');
  const [busy, setBusy] = useState(false);
  useEffect(() => {
    if (signedIn) void refreshStorageUsageIfStale();
  }, [signedIn]);

  if (!signedIn) return <p className="settings__lead">{t('storage.signIn')}</p>;
  const run = (action: () => Promise<void>) => {
    setBusy(true);
    action()
      .catch((error: unknown) => toast(t('storage.failed', { message: error instanceof Error ? error.message : String(error) })))
      .finally(() => setBusy(false));
  };

  return (
    <div className="storage">
      <Meter />
      <LargestTasks />
      <section className="settings__block settings__row">
        <button type="button" className="btn" disabled={busy} onClick={() => run(downloadEverything)}>
          {t('storage.downloadAll')}
        </button>
        <button type="button" className="btn" disabled={busy} onClick={() => run(cleanUp)}>
          {t('storage.cleanUp')}
        </button>
      </section>
    </div>
  );
}
