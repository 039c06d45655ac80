import { Check } from 'lucide-react';
import { useEffect, useRef, useState, type ReactNode, type RefObject } from 'react';
import './import.css';
import { formatDateShort, toDateStr, type List } from '../model';
import { getLocale, t } from '../i18n';
import { ModalDialog, exportFileName, pageLinks, uiStore } from '../shell';
import { PasscodeForm, closedListIds, formatBytes, saveTextFile, unlockList, useOpenLists } from '../sharing';
import { BACKUP_VERSION, exportJson, store } from '../store';
// A restore plans against every record, closed lists included, and shows counts only.
import { rawStore } from '../store/raw';
import { describeBackupProblem, describeRestore, describeRestoreOutcome, withoutListsOf, type ReadBackup, type RestorePlan } from './backup';
import { RESTORE_FILE_MAX, readBackupFile } from './restoreReading';
import { planBackup, restoreBackup, type InTurns } from './restoreWriting';

function Row({ label, hint, children }: { readonly label: string; readonly hint: string; readonly children: ReactNode }) {
  return (
    <div className="setting-row">
      <span className="setting-row__text">
        <span className="setting-row__label">{label}</span>
        <span className="setting-row__hint">{hint}</span>
      </span>
      <div className="setting-row__control">{children}</div>
    </div>
  );
}

function closedLists(): List[] {
  const lists = store.getState().lists;
  const closed = closedListIds(lists);
  return [...lists.values()].filter((list) => !list.deleted && closed.has(list.id));
}

/** The store's snapshot without the lists still closed at this moment: what both exports hold. */
function openSnapshot() {
  const closed = new Set(closedLists().map((list) => list.id));
  return withoutListsOf(store.getState().toSnapshot(), closed);
}

/** Saves the backup file of the store, without the lists still closed at this moment. */
async function saveBackup(): Promise<void> {
  const now = new Date();
  const text = exportJson(openSnapshot(), { exportedAt: now.getTime() });
  try {
    if (await saveTextFile(exportFileName(now), text, 'application/json')) uiStore.getState().showToast(t('restore.saved'));
  } catch (error) {
    uiStore.getState().showToast(t('restore.saveFailed', { error: error instanceof Error ? error.message : String(error) }));
  }
}

type ExportKind = 'json' | 'csv';

const EXPORTS: Readonly<Record<ExportKind, () => Promise<void>>> = {
  json: saveBackup,
  csv: () => pageLinks().exportTasksCsv(openSnapshot()),
};

/** The locked lists that are closed, each to open with its passcode, before an export. */
export function ExportLockedDialog({ lists, onExport, onClose }: { readonly lists: readonly List[]; readonly onExport: () => void; readonly onClose: () => void }) {
  const open = useOpenLists();
  const stillClosed = lists.some((list) => !open.has(list.id));
  return (
    <ModalDialog open title={t('exportLocked.title')} width={460} onClose={onClose} staysOpen>
      <p>{t('exportLocked.body', { count: lists.length })}</p>
      <ul className="export-locked__lists">
        {lists.map((list) => (
          <li key={list.id}>
            <strong>{list.name}</strong>
            {open.has(list.id) ? (
              <span className="export-locked__open">
                <Check size={16} aria-hidden /> {t('exportLocked.unlocked')}
              </span>
            ) : (
              <PasscodeForm label={t('lock.listLocked', { name: list.name })} onSubmit={(passcode) => unlockList(list, passcode)} />
            )}
          </li>
        ))}
      </ul>
      <div className="confirm__buttons">
        <button type="button" className="btn" onClick={onClose}>
          {t('common.cancel')}
        </button>
        <button type="button" className="btn btn--primary" onClick={onExport}>
          {stillClosed ? t('exportLocked.exportWithout') : t('exportLocked.export')}
        </button>
      </div>
    </ModalDialog>
  );
}

type RestorePhase =
  | { kind: 'choosing' }
  | { kind: 'reading'; percent: number }
  | { kind: 'problem'; message: string }
  | { kind: 'ready'; backup: ReadBackup; plan: RestorePlan }
  | { kind: 'restoring'; percent: number }
  | { kind: 'done'; message: string };

function tooLargeMessage(size: number): string {
  const locale = getLocale();
  return t('restore.problem.tooLarge', { size: formatBytes(size, locale), max: formatBytes(RESTORE_FILE_MAX, locale) });
}

/** Reads a backup file, says what it would bring back, and brings it back on confirm. */
export function RestoreDialog({ onClose }: { readonly onClose: () => void }) {
  const [phase, setPhase] = useState<RestorePhase>({ kind: 'choosing' });
  const fileInput = useRef<HTMLInputElement>(null);
  // The reading and the preview's planning share one slot: a new file stops both.
  const reading = useRef<InTurns<unknown> | null>(null);
  const writing = useRef<InTurns<unknown> | null>(null);
  // Closing the dialog stops a reading or a restore still under way (a restore changes nothing then).
  useEffect(
    () => () => {
      reading.current?.cancel();
      writing.current?.cancel();
    },
    [],
  );

  /**
   * Starts work in `slot`, its share told in the phase of `kind` while it is the work under way
   * there: its result, or null once it was cancelled or other work took the slot.
   */
  const follow = async <T,>(slot: RefObject<InTurns<unknown> | null>, kind: 'reading' | 'restoring', start: (share: (fraction: number) => void) => InTurns<T>): Promise<T | null> => {
    const current: InTurns<T> = start((fraction) => {
      const percent = Math.floor(fraction * 100);
      setPhase((was) => (was.kind === kind && was.percent !== percent && slot.current === current ? { kind, percent } : was));
    });
    slot.current = current;
    const result = await current.result;
    if (slot.current !== current) return null;
    slot.current = null;
    return result;
  };

  const read = async (file: File) => {
    reading.current?.cancel();
    setPhase({ kind: 'reading', percent: 0 });
    const result = await follow(reading, 'reading', (share) => readBackupFile(file, BACKUP_VERSION, share));
    if (result === null) return;
    if (result === 'tooLarge') setPhase({ kind: 'problem', message: tooLargeMessage(file.size) });
    else if (result === 'failed') setPhase({ kind: 'problem', message: t('restore.readFailed') });
    else if ('problem' in result) setPhase({ kind: 'problem', message: describeBackupProblem(result.problem) });
    else await preview(result.backup);
  };

  const preview = async (backup: ReadBackup) => {
    // The store may have changed while the file was read: plan against what is here now.
    const plan = await follow(reading, 'reading', () => planBackup(rawStore, backup));
    if (plan !== null) setPhase({ kind: 'ready', backup, plan });
  };

  const restore = async (backup: ReadBackup) => {
    setPhase({ kind: 'restoring', percent: 0 });
    // The store may have changed while the preview was open: the restore plans against what is here then.
    const done = await follow(writing, 'restoring', (share) => restoreBackup(rawStore, backup, share));
    if (done === null) return;
    setPhase({ kind: 'done', message: describeRestoreOutcome(done.plan, done.outcome) });
    if (done.outcome.failed === null) uiStore.getState().showToast(t('restore.toast'));
  };

  const described = phase.kind === 'ready' ? describeRestore(phase.plan) : null;
  return (
    <ModalDialog open title={t('restore.button')} width={520} onClose={onClose} staysOpen>
      <div className="restore-dialog">
        <p className="import-dialog__how">{t('restore.rowHint')}</p>
        <div>
          <button type="button" className="btn" disabled={phase.kind === 'reading' || phase.kind === 'restoring'} onClick={() => fileInput.current?.click()}>
            {t('restore.chooseFile')}
          </button>
          <input
            ref={fileInput}
            type="file"
            hidden
            aria-label={t('restore.chooseFile')}
            accept=".json,application/json"
            onChange={(e) => {
              const file = e.target.files?.[0];
              e.target.value = '';
              if (file) void read(file);
            }}
          />
        </div>
        {phase.kind === 'reading' && (
          <p role="status" aria-live="polite">
            {phase.percent > 0 ? t('restore.readingShare', { percent: phase.percent }) : t('restore.reading')}
          </p>
        )}
        {phase.kind === 'restoring' && (
          <p role="status" aria-live="polite">
            {t('restore.restoringShare', { percent: phase.percent })}
          </p>
        )}
        {phase.kind === 'problem' && <p role="alert">{phase.message}</p>}
        {phase.kind === 'ready' && described && (
          <section className="import-dialog__preview" aria-label={t('restore.button')}>
            {phase.backup.exportedAt !== null && <p>{t('restore.madeOn', { date: formatDateShort(toDateStr(phase.backup.exportedAt)) })}</p>}
            <p role="status">{described.headline}</p>
            {described.notes.map((note) => (
              <p key={note} className="import-dialog__note">
                {note}
              </p>
            ))}
          </section>
        )}
        {phase.kind === 'done' && <p role="status">{phase.message}</p>}
        <div className="confirm__buttons">
          <button type="button" className="btn" onClick={onClose}>
            {phase.kind === 'done' ? t('common.close') : t('common.cancel')}
          </button>
          {phase.kind !== 'done' && (
            <button type="button" className="btn btn--primary" disabled={phase.kind !== 'ready' || phase.plan.total === 0} onClick={() => phase.kind === 'ready' && void restore(phase.backup)}>
              {t('restore.restore')}
            </button>
          )}
        </div>
      </div>
    </ModalDialog>
  );
}

/** The data page's backup rows: export everything as JSON, and restore from such a file. */
export function BackupRows() {
  const [locked, setLocked] = useState<{ readonly lists: List[]; readonly kind: ExportKind } | null>(null);
  const [restoring, setRestoring] = useState(false);
  const exportNow = (kind: ExportKind) => {
    const closed = closedLists();
    if (closed.length > 0) setLocked({ lists: closed, kind });
    else void EXPORTS[kind]();
  };
  return (
    <>
      <Row label={t('restore.exportRow')} hint={t('restore.exportRowHint')}>
        <button type="button" className="btn" onClick={() => exportNow('json')}>
          {t('restore.exportJson')}
        </button>
        <button type="button" className="btn" onClick={() => exportNow('csv')}>
          {t('restore.exportCsv')}
        </button>
      </Row>
      <Row label={t('restore.button')} hint={t('restore.rowHint')}>
        <button type="button" className="btn" onClick={() => setRestoring(true)}>
          {t('restore.open')}
        </button>
      </Row>
      {locked && (
        <ExportLockedDialog
          lists={locked.lists}
          onClose={() => setLocked(null)}
          onExport={() => {
            setLocked(null);
            void EXPORTS[locked.kind]();
          }}
        />
      )}
      {restoring && <RestoreDialog onClose={() => setRestoring(false)} />}
    </>
  );
}
