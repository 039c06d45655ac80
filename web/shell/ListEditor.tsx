import { memo, useEffect, useId, useMemo, useState } from 'react';
import { t } from '../i18n';
import { LIST_COLORS, SETTINGS_ID, isDeviceOnlyList, listFoldersOf, listLock, validPasscodeHash, type List } from '../model';
import { lockChange, lockDraftOf, lockDraftReady, saveListLock, type LockDraft } from '../sharing';
import { store, useVesk } from '../store';
import { ask } from './ask';
import { ListLockSection } from './ListLockSection';
import { ModalDialog } from './ModalDialog';
import { newFolderAsking } from './sidebarActions';
import { uiStore } from './uiStore';
import { ColorSwatches } from './ColorSwatches';

export const LIST_NAME_MAX = 100;

export interface ListEditorProps {
  readonly open: boolean;
  readonly list: List | null;
  readonly folderId?: string;
  readonly onClose: () => void;
}

const NEW_FOLDER = '@new';

/** Locking and unlocking a list are asked first; other changes are not. */
async function lockChangeConfirmed(list: List | null, draft: LockDraft): Promise<boolean> {
  const change = lockChange(list, draft);
  if (change === 'same') return true;
  const answer = await ask(
    change === 'lock'
      ? { title: t('lock.confirmTitle'), message: t('lock.confirmBody'), confirmLabel: t('lock.confirm') }
      : { title: t('lock.removeConfirmTitle'), message: t('lock.removeConfirmBody'), confirmLabel: t('lock.removeLock') },
  );
  return answer !== false;
}

/** Creates a list or edits one: name, colour, folder and privacy. */
export const ListEditor = memo(function ListEditor({ open, list, folderId, onClose }: ListEditorProps) {
  const listMap = useVesk((s) => s.lists);
  const settings = useVesk((s) => s.settings);
  const folders = useMemo(() => listFoldersOf({ tasks: new Map(), lists: listMap, settings }), [listMap, settings]);
  const [name, setName] = useState('');
  const [color, setColor] = useState<string>(LIST_COLORS[0]);
  const [folder, setFolder] = useState<string>('');
  const [deviceOnly, setDeviceOnly] = useState(false);
  const [lockDraft, setLockDraft] = useState<LockDraft>(() => lockDraftOf(list));
  const [lockOpened, setLockOpened] = useState(false);
  const hasAppPasscode = validPasscodeHash(settings.get(SETTINGS_ID)?.lockPasscode);
  const ids = useId();

  useEffect(() => {
    if (!open) return;
    setName(list?.name ?? '');
    setColor(list?.color ?? LIST_COLORS[listMap.size % LIST_COLORS.length]!);
    const holder = list ? folders.find((f) => f.listIds.includes(list.id)) : undefined;
    setFolder(list ? (holder?.id ?? '') : (folderId ?? ''));
    setDeviceOnly(false);
    setLockDraft(lockDraftOf(list));
    setLockOpened(false);
    // Seeded once per opening; later store changes do not overwrite what is being typed.
  }, [open, list?.id]);

  const pickFolder = async (value: string) => {
    if (value !== NEW_FOLDER) return setFolder(value);
    const made = await newFolderAsking();
    if (made) setFolder(made.id);
  };

  const lockReady = lockDraftReady(lockDraft, list, hasAppPasscode);
  const save = async () => {
    const clean = name.trim();
    if (!clean || !lockReady || !(await lockChangeConfirmed(list, lockDraft))) return;
    const s = store.getState();
    const to = folder || null;
    if (list) {
      s.updateList(list.id, { name: clean, color });
      s.moveListToFolder(list.id, to);
      await saveListLock(list, lockDraft, false);
    } else {
      const made = s.addList(clean, color, { deviceOnly });
      if (to) s.moveListToFolder(made.id, to);
      await saveListLock(made, lockDraft, true);
      uiStore.getState().setView({ kind: 'list', id: made.id });
    }
    onClose();
  };

  const privacy = [listLock(list) ? t('sidebar.locked') : null, (list ? isDeviceOnlyList(list) : deviceOnly) ? t('sidebar.onlyOnDevice') : null].filter(Boolean).join(' · ') || t('list.off');

  return (
    <ModalDialog open={open} title={t(list ? 'sidebar.editList' : 'list.newList')} width={400} staysOpen onClose={onClose}>
      <form
        className="editor"
        onSubmit={(e) => {
          e.preventDefault();
          void save();
        }}
      >
        <label className="field-row field-row--stacked">
          <span className="field-row__label">{t('list.name')}</span>
          <input className="field" value={name} maxLength={LIST_NAME_MAX} onChange={(e) => setName(e.target.value)} autoFocus />
        </label>
        <div className="field-row field-row--stacked" role="group" aria-labelledby={`${ids}-colour`}>
          <span className="field-row__label" id={`${ids}-colour`}>
            {t('list.colour')}
          </span>
          <ColorSwatches value={color} onPick={setColor} />
        </div>
        <label className="field-row field-row--stacked">
          <span className="field-row__label">{t('common.folder')}</span>
          <select className="field" value={folder} onChange={(e) => void pickFolder(e.target.value)}>
            <option value="">{t('common.none')}</option>
            {folders.map((f) => (
              <option key={f.id} value={f.id}>
                {f.name}
              </option>
            ))}
            <option value={NEW_FOLDER}>{t('list.newFolder')}</option>
          </select>
        </label>
        <details className="editor__disclosure">
          <summary>
            {t('list.privacy')} <span className="editor__summary">{privacy}</span>
          </summary>
          {!list ? (
            <label className="editor__switch">
              <input type="checkbox" checked={deviceOnly} onChange={(e) => setDeviceOnly(e.target.checked)} />
              <span>
                {t('sidebar.onlyOnDevice')}
                <small className="editor__hint">{t('deviceOnly.hint')}</small>
              </span>
            </label>
          ) : isDeviceOnlyList(list) ? (
            <p className="editor__hint">{t('deviceOnly.isSet')}</p>
          ) : null}
          <ListLockSection list={list} draft={lockDraft} hasAppPasscode={hasAppPasscode} onChange={setLockDraft} opened={lockOpened} onOpened={() => setLockOpened(true)} />
        </details>
        <footer className="editor__actions">
          <button type="button" className="btn" onClick={onClose}>
            {t('common.cancel')}
          </button>
          <button type="submit" className="btn btn--primary" disabled={!name.trim() || !lockReady}>
            {t('common.save')}
          </button>
        </footer>
      </form>
    </ModalDialog>
  );
});
