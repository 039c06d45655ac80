import { useEffect, useState } from 'react';
import { t } from '../i18n';
import type { List } from '../model';
import { ModalDialog, pageLinks, uiStore } from '../shell';
import { store, type AddTaskInput } from '../store';

/** Adds a pasted list of tasks to a list at once; one "Undo" takes them all back. */
export function PasteTasksDialog({ list, onClose }: { readonly list: List; readonly onClose: () => void }) {
  const [text, setText] = useState('');
  const [read, setRead] = useState<{ inputs: AddTaskInput[]; cut: boolean; limit: number }>({ inputs: [], cut: false, limit: 0 });
  useEffect(() => {
    let current = true;
    void pageLinks()
      .pastedTasks(text, list.id)
      .then((next) => current && setRead(next));
    return () => {
      current = false;
    };
  }, [text, list.id]);

  const add = () => {
    if (read.inputs.length === 0) return;
    const ids = store
      .getState()
      .addTasks(read.inputs)
      .map((task) => task.id);
    uiStore.getState().showToast(t('pasteTasks.added', { count: ids.length, list: list.name }), { label: t('common.undo'), run: () => store.getState().deleteTasks(ids) });
    onClose();
  };

  return (
    <ModalDialog open title={t('pasteTasks.title')} width={480} onClose={onClose} staysOpen>
      <form
        className="several"
        onSubmit={(e) => {
          e.preventDefault();
          add();
        }}
      >
        <label className="field-row field-row--stacked">
          <span className="field-row__label">{t('pasteTasks.label')}</span>
          <textarea className="field" rows={10} value={text} autoFocus aria-describedby="paste-tasks-hint" onChange={(e) => setText(e.target.value)} />
        </label>
        <small id="paste-tasks-hint" className="hint">
          {t('pasteTasks.hint')}
        </small>
        {read.cut && <p role="status">{t('pasteTasks.tooMany', { max: read.limit })}</p>}
        <div className="confirm__buttons">
          <button type="button" className="btn" onClick={onClose}>
            {t('common.cancel')}
          </button>
          <button type="submit" className="btn btn--primary" disabled={read.inputs.length === 0}>
            {t('pasteTasks.add', { count: read.inputs.length })}
          </button>
        </div>
      </form>
    </ModalDialog>
  );
}
