import { useId } from 'react';
import { t } from '../i18n';
import type { List } from '../model';
import { changedAccess, offeredEntries, type AccessChange, type AgentAccessChoice } from './accessForm';

interface CheckProps {
  readonly label: string;
  readonly hint?: string;
  readonly checked: boolean;
  readonly onChange: (on: boolean) => void;
}

function Check({ label, hint, checked, onChange }: CheckProps) {
  const hintId = useId();
  return (
    <label className="agents__check">
      <input type="checkbox" checked={checked} aria-describedby={hint ? hintId : undefined} onChange={(e) => onChange(e.target.checked)} />
      <span>
        <span className="agents__check-label">{label}</span>
        {hint && (
          <span id={hintId} className="agents__hint">
            {hint}
          </span>
        )}
      </span>
    </label>
  );
}

export interface AccessEditorProps {
  readonly access: AgentAccessChoice;
  readonly lists: ReadonlyMap<string, List>;
  readonly onChange: (access: AgentAccessChoice) => void;
}

/** What an agent may do: read only or not, deleting, which lists, the journal. */
export function AccessEditor({ access, lists, onChange }: AccessEditorProps) {
  const selectId = useId();
  const change = (c: AccessChange) => onChange(changedAccess(access, c));
  const chosen = new Set(access.lists ?? []);
  return (
    <div className="agents__access">
      <Check label={t('agents.readOnly')} hint={t('agents.readOnlyHint')} checked={access.readOnly} onChange={(on) => change({ kind: 'readOnly', on })} />
      {!access.readOnly && <Check label={t('agents.canDelete')} hint={t('agents.canDeleteHint')} checked={access.canDelete} onChange={(on) => change({ kind: 'canDelete', on })} />}
      <div className="agents__field">
        <label htmlFor={selectId}>{t('agents.listsLabel')}</label>
        <select id={selectId} className="field" value={access.lists === null ? 'all' : 'some'} onChange={(e) => change({ kind: 'allLists', all: e.target.value === 'all' })}>
          <option value="all">{t('agents.allLists')}</option>
          <option value="some">{t('agents.someLists')}</option>
        </select>
      </div>
      {access.lists === null ? (
        <Check label={t('agents.canReadJournal')} hint={t('agents.canReadJournalHint')} checked={access.canReadJournal} onChange={(on) => change({ kind: 'canReadJournal', on })} />
      ) : (
        <fieldset className="agents__lists">
          <legend className="agents__sr-only">{t('agents.listsLabel')}</legend>
          {offeredEntries(lists).map((entry) => (
            <Check key={entry.id} label={entry.name ?? t('common.inbox')} checked={chosen.has(entry.id)} onChange={(on) => change({ kind: 'entry', id: entry.id, on })} />
          ))}
          {chosen.size === 0 && <p className="agents__warning">{t('agents.chooseAList')}</p>}
          <p className="agents__hint">{t('agents.someListsHint')}</p>
        </fieldset>
      )}
    </div>
  );
}
