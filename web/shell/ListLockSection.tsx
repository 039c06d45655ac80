import { useId } from 'react';
import { t } from '../i18n';
import { listLock, type List } from '../model';
import { PasscodeFields, PasscodeForm, unlockList, type LockChoice, type LockDraft } from '../sharing';

const CHOICES: readonly (readonly [LockChoice, string])[] = [
  ['off', 'lock.list.off'],
  ['app', 'lock.list.app'],
  ['own', 'lock.list.own'],
];

export interface ListLockSectionProps {
  readonly list: List | null;
  readonly draft: LockDraft;
  readonly hasAppPasscode: boolean;
  readonly onChange: (draft: LockDraft) => void;
  /** The list's passcode was given in this editor: its lock may be changed. */
  readonly opened: boolean;
  readonly onOpened: () => void;
}

/** The list editor's lock: off, the app passcode or a passcode of its own, and whether rings name tasks. */
export function ListLockSection({ list, draft, hasAppPasscode, onChange, opened, onOpened }: ListLockSectionProps) {
  const ids = useId();
  if (list?.shareId) return <p className="editor__hint">{t('lock.list.shared')}</p>;
  const lock = listLock(list);
  // A lock is changed or removed only by someone who can open it: its passcode comes first, the
  // app passcode for a list the app passcode opens.
  if (list && lock && !opened) {
    return (
      <div className="list-lock" role="group" aria-labelledby={`${ids}-title`}>
        <span className="field-row__label" id={`${ids}-title`}>
          {t('lock.list.title')}: {t(lock.kind === 'app' ? 'lock.list.app' : 'lock.list.own')}
        </span>
        <PasscodeForm
          nested
          label={t(lock.kind === 'app' ? 'lock.passcodeTitle' : 'lock.listPasscode')}
          onSubmit={async (passcode) => {
            const right = await unlockList(list, passcode);
            if (right) onOpened();
            return right;
          }}
        />
      </div>
    );
  }
  const set = (patch: Partial<LockDraft>) => onChange({ ...draft, ...patch });
  const ownExists = lock?.kind === 'passcode';
  return (
    <div className="list-lock" role="group" aria-labelledby={`${ids}-title`}>
      <label className="field-row field-row--stacked">
        <span className="field-row__label" id={`${ids}-title`}>
          {t('lock.list.title')}
        </span>
        <select className="field" value={draft.choice} onChange={(e) => set({ choice: e.target.value as LockChoice })}>
          {CHOICES.map(([value, label]) => (
            <option key={value} value={value}>
              {t(label)}
            </option>
          ))}
        </select>
      </label>
      {draft.choice === 'app' &&
        (hasAppPasscode ? (
          <p className="editor__hint">{t('lock.list.appHintComputer')}</p>
        ) : (
          <>
            <p className="editor__hint">{t('lock.list.needsPasscode')}</p>
            <PasscodeFields label={t('lock.passcodeTitle')} onChange={(appPasscode) => set({ appPasscode })} />
          </>
        ))}
      {draft.choice === 'own' && (
        <>
          <p className="editor__hint">{t('lock.list.ownHint')}</p>
          <PasscodeFields label={ownExists ? t('lock.passcodeChange') : undefined} onChange={(ownPasscode) => set({ ownPasscode })} />
        </>
      )}
      {draft.choice !== 'off' && (
        <>
          <label className="editor__switch">
            <input type="checkbox" role="switch" checked={draft.showNames} onChange={(e) => set({ showNames: e.target.checked })} />
            <span>
              {t('lock.showNames')}
              <small className="editor__hint">{t('lock.showNamesListHint')}</small>
            </span>
          </label>
          <p className="editor__hint">{t('lock.list.hint')}</p>
        </>
      )}
    </div>
  );
}
