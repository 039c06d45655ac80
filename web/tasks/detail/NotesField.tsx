import { Pencil } from 'lucide-react';
import { useEffect, useState } from 'react';
import { t } from '../../i18n';
import { limitNotes, toggleNoteCheckbox, type Task } from '../../model';
import { store } from '../../store';
import { IconButton } from '../../ui';
import { NotesText } from './NotesText';
import { useDraft } from './useDraft';
import { useGrow } from './useGrow';

const NOTES_SAVE_MS = 600;

function saveNotes(id: string, notes: string): void {
  store.getState().updateTask(id, { notes });
}

/** The notes as written text, turned into an editor by a press on them. */
export function NotesField({ task, readOnly }: { readonly task: Task; readonly readOnly: boolean }) {
  const draft = useDraft(task.id, task.notes, saveNotes, NOTES_SAVE_MS);
  const [editing, setEditing] = useState(false);
  const area = useGrow(editing ? draft.value : '');
  useEffect(() => {
    if (!editing || !area.current) return;
    area.current.focus();
    area.current.setSelectionRange(area.current.value.length, area.current.value.length);
  }, [editing]);
  const leave = () => {
    draft.flush();
    setEditing(false);
  };
  if (editing) {
    return (
      <textarea
        ref={area}
        className="task-detail__notes-input"
        aria-label={t('detail.notes')}
        placeholder={t('notes.placeholder')}
        value={draft.value}
        onChange={(e) => draft.edit(limitNotes(draft.value, e.target.value))}
        onBlur={leave}
        onKeyDown={(e) => {
          if (e.key === 'Escape') {
            e.stopPropagation();
            leave();
          }
        }}
      />
    );
  }
  if (readOnly) {
    return <div className="task-detail__notes task-detail__notes--read">{draft.value.trim() === '' ? null : <NotesText source={draft.value} />}</div>;
  }
  const open = () => {
    if (window.getSelection()?.toString()) return;
    setEditing(true);
  };
  // Written notes hold ticks and links of their own, which a button may not: there a small
  // button of its own opens the editor, and a press on the text still does.
  const empty = draft.value.trim() === '';
  const asButton = empty ? { role: 'button', tabIndex: 0, 'aria-label': t('detail.editNotes') } : {};
  return (
    <div
      className="task-detail__notes"
      {...asButton}
      onClick={(e) => {
        if ((e.target as HTMLElement).closest('a, input')) return;
        open();
      }}
      onKeyDown={(e) => {
        if (e.target !== e.currentTarget || (e.key !== 'Enter' && e.key !== ' ')) return;
        e.preventDefault();
        open();
      }}
    >
      {empty ? (
        <span className="placeholder">{t('notes.placeholder')}</span>
      ) : (
        <>
          <IconButton label={t('detail.editNotes')} icon={Pencil} small className="task-detail__notes-edit" onClick={open} />
          <NotesText source={draft.value} onToggle={(line) => saveNotes(task.id, toggleNoteCheckbox(task.notes, line))} />
        </>
      )}
    </div>
  );
}
