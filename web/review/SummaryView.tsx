import { useEffect, useMemo, useState } from 'react';
import { t } from '../i18n';
import { isValidDateStr, liveLists } from '../model';
import { uiStore, useNow } from '../shell';
import { saveTextFile } from '../sharing';
import { DateField } from '../ui';
import { buildSummary, readSummaryOptions, summaryCsv, summaryRange, SUMMARY_KEY, SUMMARY_PRESETS, type SummaryFields, type SummaryOptions, type SummaryPreset } from './summary';
import { summaryHtml } from './summaryPreview';
import { useReviewState } from './useReviewState';
import './review.css';

export const COPIED_MS = 1500;

const PRESET_LABEL: Readonly<Record<SummaryPreset, string>> = {
  today: 'summary.today',
  yesterday: 'summary.yesterday',
  this_week: 'summary.thisWeek',
  last_week: 'summary.lastWeek',
  this_month: 'summary.thisMonth',
  last_month: 'summary.lastMonth',
  custom: 'summary.custom',
};
const FIELD_LABEL: Readonly<Record<keyof SummaryFields, string>> = {
  date: 'summary.fieldDate',
  list: 'summary.fieldList',
  tags: 'summary.fieldTags',
  priority: 'summary.fieldPriority',
  notes: 'summary.fieldNotes',
  subtasks: 'summary.fieldSubtasks',
};

function loadOptions(now: number): SummaryOptions {
  try {
    return readSummaryOptions(globalThis.localStorage?.getItem(SUMMARY_KEY) ?? null, now);
  } catch {
    return readSummaryOptions(null, now);
  }
}

function storeOptions(options: SummaryOptions): void {
  try {
    globalThis.localStorage?.setItem(SUMMARY_KEY, JSON.stringify(options));
  } catch {
    // The choices only last for this visit then.
  }
}

/** The summary page: a report of a period, previewed, copied or saved. */
export function SummaryView() {
  const now = useNow();
  const state = useReviewState();
  const [options, setOptions] = useState<SummaryOptions>(() => loadOptions(Date.now()));
  const [raw, setRaw] = useState(false);
  const [copied, setCopied] = useState(false);
  const summary = useMemo(() => buildSummary(state, options, now), [state, options, now]);
  const lists = liveLists(state.lists);
  useEffect(() => storeOptions(options), [options]);
  useEffect(() => {
    if (!copied) return;
    const timer = setTimeout(() => setCopied(false), COPIED_MS);
    return () => clearTimeout(timer);
  }, [copied]);

  const change = (patch: Partial<SummaryOptions>) => setOptions((o) => ({ ...o, ...patch }));
  const choosePreset = (preset: SummaryPreset) => change(preset === 'custom' ? { preset } : { preset, ...summaryRange(preset, Date.now()) });
  const setRange = (patch: { from?: string; to?: string }) => {
    const next = { from: patch.from ?? options.from, to: patch.to ?? options.to };
    if (next.from > next.to) [next.from, next.to] = [next.to, next.from];
    change(next);
  };
  const toggleList = (id: string | null, on: boolean) => {
    const chosen = new Set(options.listIds ?? lists.map((l) => l.id));
    let inbox = options.listIds === null ? true : options.includeInbox;
    if (id === null) inbox = on;
    else if (on) chosen.add(id);
    else chosen.delete(id);
    const all = inbox && lists.every((l) => chosen.has(l.id));
    change(all ? { listIds: null, includeInbox: true } : { listIds: [...chosen], includeInbox: inbox });
  };
  const listChecked = (id: string | null) => options.listIds === null || (id === null ? options.includeInbox : options.listIds.includes(id));
  const fileName = (ext: string) => `quorvane-summary-${options.from}-to-${options.to}.${ext}`;
  const save = (text: string, ext: string, type: string) => {
    saveTextFile(fileName(ext), text, type).catch(() => uiStore.getState().showToast(t('review.exportFailed')));
  };
  const copy = () => {
    const clipboard = globalThis.navigator?.clipboard;
    const done = clipboard ? clipboard.writeText(summary.markdown) : Promise.reject(new Error('no clipboard'));
    done.then(
      () => setCopied(true),
      () => {
        uiStore.getState().showToast(t('summary.copyFailed'));
        setRaw(true);
      },
    );
  };

  return (
    <main className="page summary-page" data-page="summary">
      <div className="summary-page__main">
        <header className="review-page__header">
          <h1 className="review-page__title">{t('appRail.summary')}</h1>
          <span className="review-section__note">{t('summary.counts', { length: summary.completed.length, length2: summary.open.length })}</span>
          <button type="button" className="btn" aria-pressed={raw} onClick={() => setRaw(!raw)}>
            {raw ? t('summary.preview') : t('summary.markdown')}
          </button>
          <button type="button" className="btn" onClick={() => save(summary.markdown, 'md', 'text/markdown')}>
            {t('summary.saveAs')}
          </button>
          <button type="button" className="btn" onClick={() => save(summaryCsv(summary, state, options), 'csv', 'text/csv')}>
            {t('summary.saveAsCsv')}
          </button>
          <button type="button" className="btn btn--primary" onClick={copy}>
            {copied ? t('summary.copied') : t('summary.copy')}
          </button>
        </header>
        {raw ? (
          <textarea className="summary-page__raw" aria-label={t('summary.markdown')} readOnly value={summary.markdown} />
        ) : (
          // The converter escapes every text before it adds its own markup.
          <article className="summary-page__preview" aria-label={t('summary.preview')} dangerouslySetInnerHTML={{ __html: summaryHtml(summary.markdown) }} />
        )}
      </div>
      <aside className="summary-page__side" aria-label={t('summary.options')}>
        <label className="summary-page__field">
          <span>{t('summary.period')}</span>
          <select aria-label={t('summary.period')} value={options.preset} onChange={(e) => choosePreset(e.target.value as SummaryPreset)}>
            {SUMMARY_PRESETS.map((p) => (
              <option key={p} value={p}>
                {t(PRESET_LABEL[p])}
              </option>
            ))}
          </select>
        </label>
        {options.preset === 'custom' && (
          <>
            <label className="summary-page__field">
              <span>{t('stats.from')}</span>
              <DateField value={options.from} onChange={(from) => isValidDateStr(from) && setRange({ from })} />
            </label>
            <label className="summary-page__field">
              <span>{t('stats.to')}</span>
              <DateField value={options.to} onChange={(to) => isValidDateStr(to) && setRange({ to })} />
            </label>
          </>
        )}
        <fieldset className="summary-page__group">
          <legend>{t('summary.lists')}</legend>
          <label className="settings__check">
            <input type="checkbox" checked={options.listIds === null} onChange={(e) => e.target.checked && change({ listIds: null, includeInbox: true })} />
            {t('stats.allLists')}
          </label>
          <label className="settings__check">
            <input type="checkbox" checked={listChecked(null)} onChange={(e) => toggleList(null, e.target.checked)} />
            {t('common.inbox')}
          </label>
          {lists.map((l) => (
            <label key={l.id} className="settings__check">
              <input type="checkbox" checked={listChecked(l.id)} onChange={(e) => toggleList(l.id, e.target.checked)} />
              {l.name}
            </label>
          ))}
        </fieldset>
        <label className="summary-page__field">
          <span>{t('summary.status')}</span>
          <select value={options.status} onChange={(e) => change({ status: e.target.value as SummaryOptions['status'] })}>
            <option value="all">{t('summary.statusAll')}</option>
            <option value="completed">{t('summary.completedOnly')}</option>
            <option value="open">{t('summary.undoneOnly')}</option>
          </select>
        </label>
        <label className="summary-page__field">
          <span>{t('summary.grouping')}</span>
          <select value={options.groupBy} onChange={(e) => change({ groupBy: e.target.value as SummaryOptions['groupBy'] })}>
            <option value="status">{t('summary.byStatus')}</option>
            <option value="list">{t('summary.byList')}</option>
            <option value="date">{t('summary.byDate')}</option>
            <option value="none">{t('summary.flat')}</option>
          </select>
        </label>
        <fieldset className="summary-page__group">
          <legend>{t('summary.fields')}</legend>
          {(Object.keys(FIELD_LABEL) as (keyof SummaryFields)[]).map((key) => (
            <label key={key} className="settings__check">
              <input type="checkbox" checked={options.fields[key]} onChange={(e) => change({ fields: { ...options.fields, [key]: e.target.checked } })} />
              {t(FIELD_LABEL[key])}
            </label>
          ))}
        </fieldset>
        <label className="settings__check">
          <input type="checkbox" checked={options.nextPeriod} onChange={(e) => change({ nextPeriod: e.target.checked })} />
          {t('summary.nextPeriodTasks')}
        </label>
        <label className="summary-page__field">
          <span>{t('summary.title')}</span>
          <input type="text" placeholder={t('summary.titleAuto')} value={options.title ?? ''} onChange={(e) => change({ title: e.target.value })} />
        </label>
      </aside>
    </main>
  );
}
