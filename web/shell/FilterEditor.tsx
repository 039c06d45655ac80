import { memo, useEffect, useId, useMemo, useState, type ReactNode } from 'react';
import { t } from '../i18n';
import {
  EMPTY_FILTER_RULES,
  FILTER_DUE_LABEL,
  FILTER_DUE_OPTIONS,
  FILTER_STATUS_LABEL,
  LIST_COLORS,
  PRIORITY_LABEL,
  filterIsEmpty,
  liveLists,
  liveTags,
  normalizeFilterRules,
  normalizeTagName,
  savedFiltersOf,
  type FilterDue,
  type FilterRules,
  type FilterStatus,
  type SavedFilter,
} from '../model';
import { store, useVesk } from '../store';
import { ColorSwatches } from './ColorSwatches';
import { ModalDialog } from './ModalDialog';
import { deleteFilterAsking } from './sidebarActions';
import { uiStore } from './uiStore';
import { DateField } from '../ui';

export const FILTER_NAME_MAX = 60;
const PRIORITY_ORDER = [3, 2, 1, 0] as const;

export interface FilterEditorProps {
  readonly open: boolean;
  readonly filter: SavedFilter | null;
  readonly initialRules?: Partial<FilterRules>;
  readonly onClose: () => void;
}

function toggled<T>(items: readonly T[], item: T): T[] {
  return items.includes(item) ? items.filter((x) => x !== item) : [...items, item];
}

/** The tags typed into the tag field added to the rules: cleaned, duplicates ignored. */
export function withTypedTag(tags: readonly string[], typed: string): string[] {
  const clean = normalizeTagName(typed);
  return clean && !tags.includes(clean) ? [...tags, clean] : [...tags];
}

function Toggle({ on, onClick, children }: { readonly on: boolean; readonly onClick: () => void; readonly children: ReactNode }) {
  return (
    <button type="button" className="toggle" aria-pressed={on} onClick={onClick}>
      {children}
    </button>
  );
}

function Group({ label, children }: { readonly label: string; readonly children: ReactNode }) {
  const id = useId();
  return (
    <div className="field-row field-row--stacked" role="group" aria-labelledby={id}>
      <span className="field-row__label" id={id}>
        {label}
      </span>
      <div className="editor__toggles">{children}</div>
    </div>
  );
}

/** Creates or edits a saved filter: its name, colour and rules. */
export const FilterEditor = memo(function FilterEditor({ open, filter, initialRules, onClose }: FilterEditorProps) {
  const listMap = useVesk((s) => s.lists);
  const tagMap = useVesk((s) => s.tags);
  const settings = useVesk((s) => s.settings);
  const filterCount = useMemo(() => savedFiltersOf({ tasks: new Map(), lists: listMap, settings }).length, [listMap, settings]);
  const [name, setName] = useState('');
  const [color, setColor] = useState<string>(LIST_COLORS[0]);
  const [rules, setRules] = useState<FilterRules>(EMPTY_FILTER_RULES);
  const [tagText, setTagText] = useState('');

  useEffect(() => {
    if (!open) return;
    setName(filter?.name ?? '');
    setColor(filter?.color ?? LIST_COLORS[filterCount % LIST_COLORS.length]!);
    setRules(normalizeFilterRules(filter ? filter.rules : { ...EMPTY_FILTER_RULES, ...initialRules }));
    setTagText('');
  }, [open, filter?.id]);

  const patch = (p: Partial<FilterRules>) => setRules((r) => ({ ...r, ...p }));
  const addTyped = () => {
    if (!tagText.trim()) return;
    patch({ tags: withTypedTag(rules.tags, tagText) });
    setTagText('');
  };
  const knownTags = useMemo(() => {
    const names = liveTags(tagMap).map((tag) => tag.name);
    return [...names, ...rules.tags.filter((n) => !names.includes(n))];
  }, [tagMap, rules.tags]);
  const lists = useMemo(() => liveLists(listMap).filter((l) => !l.bucket), [listMap]);
  const empty = filterIsEmpty(normalizeFilterRules(rules));

  const save = () => {
    const clean = name.trim();
    if (!clean || empty) return;
    const s = store.getState();
    const normal = normalizeFilterRules(rules);
    const id = filter ? (s.updateSavedFilter(filter.id, { name: clean, color, rules: normal }), filter.id) : s.addSavedFilter(clean, normal, { color }).id;
    uiStore.getState().setView({ kind: 'filter', id });
    onClose();
  };

  return (
    <ModalDialog open={open} title={t(filter ? 'filter.editFilter' : 'filter.newFilter')} width={480} staysOpen onClose={onClose}>
      <form
        className="editor"
        onSubmit={(e) => {
          e.preventDefault();
          save();
        }}
      >
        <label className="field-row field-row--stacked">
          <span className="field-row__label">{t('list.name')}</span>
          <input className="field" value={name} maxLength={FILTER_NAME_MAX} onChange={(e) => setName(e.target.value)} />
        </label>
        <Group label={t('list.colour')}>
          <ColorSwatches value={color} onPick={setColor} />
        </Group>
        <p className="editor__hint">{t('common.filterMatchesEveryRule')}</p>
        <label className="field-row field-row--stacked">
          <span className="field-row__label">{t('filter.words')}</span>
          <input className="field" value={rules.query} placeholder={t('filter.wordsPlaceholder')} onChange={(e) => patch({ query: e.target.value })} />
        </label>
        <Group label={t('common.tags')}>
          {knownTags.map((n) => (
            <Toggle key={n} on={rules.tags.includes(n)} onClick={() => patch({ tags: toggled(rules.tags, n) })}>
              #{n}
            </Toggle>
          ))}
          <input
            className="field field--inline"
            value={tagText}
            aria-label={t('filter.addTag')}
            placeholder={t('filter.addTag')}
            onChange={(e) => setTagText(e.target.value.replace(/,/g, ''))}
            onKeyDown={(e) => {
              if (e.key === 'Enter' || e.key === ',') {
                e.preventDefault();
                addTyped();
              }
            }}
            onBlur={addTyped}
          />
        </Group>
        {rules.tags.length >= 2 && (
          <Group label={t('filter.tagMatch')}>
            <Toggle on={rules.tagMatch === 'all'} onClick={() => patch({ tagMatch: 'all' })}>
              {t('filter.allOfThem')}
            </Toggle>
            <Toggle on={rules.tagMatch === 'any'} onClick={() => patch({ tagMatch: 'any' })}>
              {t('filter.anyOfThem')}
            </Toggle>
          </Group>
        )}
        <Group label={t('filter.priority')}>
          {PRIORITY_ORDER.map((p) => (
            <Toggle key={p} on={rules.priorities.includes(p)} onClick={() => patch({ priorities: toggled(rules.priorities, p) })}>
              {t(PRIORITY_LABEL[p])}
            </Toggle>
          ))}
        </Group>
        <Group label={t('common.lists')}>
          <Toggle on={rules.lists.includes('inbox')} onClick={() => patch({ lists: toggled(rules.lists, 'inbox') })}>
            {t('common.inbox')}
          </Toggle>
          {lists.map((l) => (
            <Toggle key={l.id} on={rules.lists.includes(l.id)} onClick={() => patch({ lists: toggled(rules.lists, l.id) })}>
              {l.name}
            </Toggle>
          ))}
        </Group>
        <label className="field-row field-row--stacked">
          <span className="field-row__label">{t('filter.date')}</span>
          <select className="field" value={rules.due} onChange={(e) => patch({ due: e.target.value as FilterDue })}>
            {FILTER_DUE_OPTIONS.map((d) => (
              <option key={d} value={d}>
                {t(FILTER_DUE_LABEL[d])}
              </option>
            ))}
          </select>
        </label>
        {rules.due === 'range' && (
          <div className="editor__row">
            <label className="field-row field-row--stacked">
              <span className="field-row__label">{t('filter.from')}</span>
              <DateField className="field" value={rules.dueFrom ?? ''} onChange={(day) => patch({ dueFrom: day || null })} />
            </label>
            <label className="field-row field-row--stacked">
              <span className="field-row__label">{t('filter.to')}</span>
              <DateField className="field" value={rules.dueTo ?? ''} onChange={(day) => patch({ dueTo: day || null })} />
            </label>
          </div>
        )}
        <label className="field-row field-row--stacked">
          <span className="field-row__label">{t('filter.show')}</span>
          <select className="field" value={rules.status} onChange={(e) => patch({ status: e.target.value as FilterStatus })}>
            {(Object.keys(FILTER_STATUS_LABEL) as FilterStatus[]).map((s) => (
              <option key={s} value={s}>
                {t(FILTER_STATUS_LABEL[s])}
              </option>
            ))}
          </select>
        </label>
        {empty && <p className="editor__hint editor__hint--warn">{t('common.filterNeedsARule')}</p>}
        <footer className="editor__actions">
          {filter && (
            <button
              type="button"
              className="btn btn--danger editor__left"
              onClick={() =>
                void deleteFilterAsking(filter).then((gone) => {
                  if (gone) onClose();
                })
              }
            >
              {t('filter.deleteFilter')}
            </button>
          )}
          <button type="button" className="btn" onClick={onClose}>
            {t('common.cancel')}
          </button>
          <button type="submit" className="btn btn--primary" disabled={empty || !name.trim()}>
            {t('common.save')}
          </button>
        </footer>
      </form>
    </ModalDialog>
  );
});
