import { Check } from 'lucide-react';
import { useRef, useState, type ReactNode } from 'react';
import './import.css';
import { t } from '../i18n';
import { formatDateShort, toDateStr, type List } from '../model';
import { ModalDialog, exportFileName, pageLinks, uiStore } from '../shell';
import { PasscodeForm, closedListIds, saveTextFile, unlockList, useOpenLists } from '../sharing';
import { exportJson, store } from '../store';
import { rawStore } from '../store/raw';
import { describeBackupProblem, describeRestore, planRestore, readBackup, restoreCurrent, withoutListsOf, type ReadBackup, type RestorePlan } from './backup';

/** Lets the page show the "Reading…" status before a large file blocks it. */
const READ_PAUSE_MS = 30;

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

type RestorePhase = { kind: 'choosing' } | { kind: 'reading' } | { kind: 'problem'; message: string } | { kind: 'ready'; backup: ReadBackup; plan: RestorePlan } | { kind: 'done'; message: string };

function planNow(backup: ReadBackup): RestorePlan {
  return planRestore(backup, restoreCurrent(rawStore.getState()), Date.now());
}

function restoredMessage(plan: RestorePlan): string {
  const { items } = describeRestore(plan);
  if (items) return t('restore.restored', { items });
  return plan.settingsPatch ? t('restore.restoredFolders') : t('restore.nothing');
}

/** Reads a backup file, says what it would bring back, and brings it back on confirm. */
export function RestoreDialog({ onClose }: { readonly onClose: () => void }) {
  const [phase, setPhase] = useState<RestorePhase>({ kind: 'choosing' });
  const fileInput = useRef<HTMLInputElement>(null);

  const read = async (file: File) => {
    setPhase({ kind: 'reading' });
    await new Promise((resolve) => setTimeout(resolve, READ_PAUSE_MS));
    try {
      const result = readBackup(await file.text());
      if ('problem' in result) setPhase({ kind: 'problem', message: describeBackupProblem(result.problem) });
      else setPhase({ kind: 'ready', backup: result.backup, plan: planNow(result.backup) });
    } catch {
      setPhase({ kind: 'problem', message: t('restore.readFailed') });
    }
  };

  const restore = (backup: ReadBackup) => {
    // The store may have changed while the preview was open: plan against what is here now.
    const plan = planNow(backup);
    store.getState().applyRestore(plan);
    setPhase({ kind: 'done', message: restoredMessage(plan) });
    uiStore.getState().showToast(t('restore.toast'));
  };

  const described = phase.kind === 'ready' ? describeRestore(phase.plan) : null;
  return (
    <ModalDialog open title={t('restore.button')} width={520} onClose={onClose} staysOpen>
      <div className="restore-dialog">
        <p className="import-dialog__how">{t('restore.rowHint')}</p>
        <div>
          <button type="button" className="btn" disabled={phase.kind === 'reading'} onClick={() => fileInput.current?.click()}>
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
            {t('restore.reading')}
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
            <button type="button" className="btn btn--primary" disabled={phase.kind !== 'ready' || phase.plan.total === 0} onClick={() => phase.kind === 'ready' && restore(phase.backup)}>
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
