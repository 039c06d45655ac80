import { memo, useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { t } from '../i18n';
import { formatDateShort } from '../model';
import { ModalDialog, pageLinks, uiStore } from '../shell';
import { store, useVesk } from '../store';
import { addImport, importedSummary } from './apply';
import { importDays, importListChoices, narrowImport, withoutAlreadyImported, withoutWhatIsHere } from './choose';
import { readText, type ReadImport } from './chosenFiles';
import { IMPORT_TASKS_PER_30_DAYS, PREVIEW_TASKS } from './constants';
import { MicrosoftBlock, useMicrosoftResult } from './MicrosoftBlock';
import { readFilesOffPage } from './readOffPage';
import { IMPORT_SOURCES, importSource, type ImportSource } from './sources';
import type { ImportResult, ImportSourceId } from './types';

function sourceLabel(source: ImportSource): string {
  return source.labelKey ? t(source.labelKey) : source.label;
}

type Phase = { kind: 'choosing' } | { kind: 'importing'; done: number; count: number } | { kind: 'done'; summary: string } | { kind: 'failed'; error: string };

// Kept as it is while an import runs: the dialog draws again for every batch's progress, and the
// preview would count the whole file's tasks by list each time.
const Preview = memo(function Preview({
  read,
  result,
  leftOut,
  setLeftOut,
  bringFinished,
  setBringFinished,
}: {
  readonly read: ReadImport;
  readonly result: ImportResult;
  readonly leftOut: ReadonlySet<string | null>;
  readonly setLeftOut: (next: Set<string | null>) => void;
  readonly bringFinished: boolean;
  readonly setBringFinished: (on: boolean) => void;
}) {
  const prepared = read.result;
  const signedIn = useVesk((s) => s.currentUserId !== null);
  const choices = importListChoices(prepared);
  const nothingNew = prepared.tasks.length === 0 && (prepared.alreadyHere ?? 0) > 0;
  return (
    <section className="import-dialog__preview" aria-label={read.from}>
      <strong>{read.from}</strong>
      {nothingNew ? (
        <p role="status">{t('import.nothingNew')}</p>
      ) : (
        <p role="status">
          {prepared.tasks.length === 0
            ? t('import.nothingFound')
            : t('import.previewCounts', {
                tasks: t('import.countTasks', { count: result.tasks.length }),
                lists: t('import.countLists', { count: result.lists.length }),
                tags: t('import.countTags', { count: result.tags.length }),
              })}
        </p>
      )}
      {prepared.skipped > 0 && <p className="import-dialog__note">{t('import.skippedRows', { count: prepared.skipped })}</p>}
      {!nothingNew && (prepared.alreadyHere ?? 0) > 0 && <p className="import-dialog__note">{t('import.alreadyHere', { count: prepared.alreadyHere ?? 0 })}</p>}
      {(prepared.merged ?? 0) > 0 && <p className="import-dialog__note">{t('import.mergedCopies', { count: prepared.merged ?? 0 })}</p>}
      {signedIn && result.tasks.length > IMPORT_TASKS_PER_30_DAYS && (
        <p className="import-dialog__note">{t('import.overDailyAllowance', { limit: IMPORT_TASKS_PER_30_DAYS, days: importDays(result.tasks.length, pageLinks().agentsOn()) })}</p>
      )}
      {prepared.warnings.length > 0 && (
        <>
          <h3>{t('import.warnings')}</h3>
          <ul className="import-dialog__warnings">
            {prepared.warnings.map((w, i) => (
              <li key={i}>{w}</li>
            ))}
          </ul>
        </>
      )}
      {choices.length > 1 && (
        <fieldset className="import-dialog__lists">
          <legend>{t('import.listsToBring')}</legend>
          {choices.map((c) => (
            <label key={c.name ?? ''} className="form-check">
              <input
                type="checkbox"
                checked={!leftOut.has(c.name)}
                onChange={(e) => {
                  const next = new Set(leftOut);
                  if (e.target.checked) next.delete(c.name);
                  else next.add(c.name);
                  setLeftOut(next);
                }}
              />
              {t('import.listChoice', { name: c.name ?? t('common.inbox'), count: c.tasks, done: c.done })}
            </label>
          ))}
        </fieldset>
      )}
      {prepared.tasks.some((task) => task.status === 'done') && (
        <label className="form-check">
          <input type="checkbox" checked={bringFinished} onChange={(e) => setBringFinished(e.target.checked)} />
          {t('import.bringFinished')}
        </label>
      )}
      {result.tasks.length > 0 && (
        <>
          <h3>{t('import.firstTasks')}</h3>
          <ul>
            {result.tasks.slice(0, PREVIEW_TASKS).map((task, i) => (
              <li key={i} className="import-dialog__task">
                <span>{task.title}</span>
                <span>
                  {task.listName ?? t('common.inbox')} · {task.due ? formatDateShort(task.due.date) : t('import.noDue')}
                </span>
              </li>
            ))}
          </ul>
          {result.tasks.length > PREVIEW_TASKS && <p className="import-dialog__note">{t('import.moreTasks', { count: result.tasks.length - PREVIEW_TASKS })}</p>}
        </>
      )}
    </section>
  );
});

/** Reads another program's export or a pasted list, shows what it would bring, and adds it on confirm. */
export function ImportDialog({ initialSource, onClose }: { readonly initialSource: ImportSourceId; readonly onClose: () => void }) {
  const [sourceId, setSourceId] = useState<ImportSourceId>(initialSource);
  const [pasted, setPasted] = useState('');
  const [read, setRead] = useState<ReadImport | null>(null);
  const [leftOut, setLeftOut] = useState<Set<string | null>>(new Set());
  const [bringFinished, setBringFinished] = useState(true);
  const [phase, setPhase] = useState<Phase>({ kind: 'choosing' });
  const [reading, setReading] = useState(false);
  const fileInput = useRef<HTMLInputElement>(null);
  const source = importSource(sourceId);

  const result = useMemo(() => (read ? narrowImport(read.result, leftOut, bringFinished) : null), [read, leftOut, bringFinished]);

  const show = useCallback((next: ReadImport, merged = false) => {
    const state = store.getState();
    setRead({ ...next, result: merged ? withoutWhatIsHere(state, next.result) : withoutAlreadyImported(state, next.result) });
    setSourceId(next.source);
    setLeftOut(new Set());
    setPhase({ kind: 'choosing' });
  }, []);
  useMicrosoftResult(show);

  const readingNow = useRef<AbortController | null>(null);
  // Closing the dialog stops a reading still under way.
  useEffect(() => () => readingNow.current?.abort(), []);

  const readFiles = async (files: File[]) => {
    if (files.length === 0) return;
    readingNow.current?.abort();
    const controller = new AbortController();
    readingNow.current = controller;
    setReading(true);
    try {
      const next = await readFilesOffPage(source.id, files, { now: Date.now() }, undefined, controller.signal);
      if (!controller.signal.aborted) show(next, true);
    } catch {
      if (!controller.signal.aborted) setPhase({ kind: 'failed', error: t('import.readFailed', { name: files.map((f) => f.name).join(', ') }) });
    } finally {
      if (readingNow.current === controller) {
        readingNow.current = null;
        setReading(false);
      }
    }
  };

  const runImport = async () => {
    if (!result || !read || result.tasks.length === 0) return;
    setPhase({ kind: 'importing', done: 0, count: result.tasks.length });
    try {
      const counts = await addImport(result, read.source, (done, count) => setPhase({ kind: 'importing', done, count }));
      setPhase({ kind: 'done', summary: importedSummary(counts) });
      uiStore.getState().showToast(t('import.finished'));
    } catch (error) {
      setPhase({ kind: 'failed', error: t('import.failed', { error: error instanceof Error ? error.message : String(error) }) });
    }
  };

  const busy = phase.kind === 'importing' || reading;
  // A reading can be cancelled (closing stops it); an import under way cannot.
  const closable = phase.kind !== 'importing';
  return (
    <ModalDialog open title={t('import.title')} width={640} onClose={closable ? onClose : () => undefined} staysOpen>
      <div className="import-dialog">
        <div role="tablist" aria-label={t('import.sources')} className="import-dialog__tabs">
          {IMPORT_SOURCES.map((s) => (
            <button
              key={s.id}
              type="button"
              role="tab"
              className="btn"
              aria-selected={s.id === sourceId}
              disabled={busy}
              onClick={() => {
                setSourceId(s.id);
                setRead(null);
                setPhase({ kind: 'choosing' });
              }}
            >
              {sourceLabel(s)}
            </button>
          ))}
        </div>
        {sourceId === 'microsoft-todo' && <MicrosoftBlock disabled={busy} />}
        <p className="import-dialog__how">{t(source.howKey)}</p>
        <div>
          <button type="button" className="btn" disabled={busy} onClick={() => fileInput.current?.click()}>
            {reading ? t('import.reading') : t('import.chooseFile')}
          </button>
          <input
            ref={fileInput}
            type="file"
            hidden
            aria-label={t('import.chooseFile')}
            accept={source.accepts.join(',')}
            multiple={source.filesImporter !== undefined}
            onChange={(e) => {
              const files = [...(e.target.files ?? [])];
              e.target.value = '';
              void readFiles(files);
            }}
          />
        </div>
        <label className="field-row field-row--stacked">
          <span className="field-row__label">{t('import.orPaste')}</span>
          <textarea className="field" value={pasted} disabled={busy} onChange={(e) => setPasted(e.target.value)} />
        </label>
        <div>
          <button type="button" className="btn" disabled={busy || pasted.trim() === ''} onClick={() => show(readText(sourceId, pasted, '', t('import.pastedText'), { now: Date.now() }))}>
            {t('import.read')}
          </button>
        </div>
        {read?.detected && <p className="import-dialog__note">{t('import.detected', { source: sourceLabel(importSource(read.detected)) })}</p>}
        {read && result && phase.kind !== 'done' && <Preview read={read} result={result} leftOut={leftOut} setLeftOut={setLeftOut} bringFinished={bringFinished} setBringFinished={setBringFinished} />}
        {phase.kind === 'importing' && (
          <p role="status" aria-live="polite">
            {t('import.importing', { done: phase.done, count: phase.count })}
          </p>
        )}
        {phase.kind === 'done' && <p role="status">{phase.summary}</p>}
        {phase.kind === 'failed' && <p role="alert">{phase.error}</p>}
        <div className="confirm__buttons">
          <button type="button" className="btn" disabled={!closable} onClick={onClose}>
            {phase.kind === 'done' ? t('common.close') : t('common.cancel')}
          </button>
          {phase.kind !== 'done' && (
            <button type="button" className="btn btn--primary" disabled={busy || !result || result.tasks.length === 0} onClick={() => void runImport()}>
              {t('import.importCount', { count: result?.tasks.length ?? 0 })}
            </button>
          )}
        </div>
      </div>
    </ModalDialog>
  );
}
