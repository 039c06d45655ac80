import { useState } from 'react';
import { t } from '../../i18n';
import { limitTitle, type Task } from '../../model';
import { useCommitOnUnmount } from '../../shell';
import { store } from '../../store';
import { committedTitle } from './detailRules';
import { useGrow } from './useGrow';

/** The task's title, growing with its text; kept on Enter, on leaving and on closing. */
export function TitleField({ task }: { readonly task: Task }) {
  const [text, setText] = useState(task.title);
  const [seen, setSeen] = useState(task.title);
  if (seen !== task.title) {
    setSeen(task.title);
    setText(task.title);
  }
  // Leaving takes what the field holds, which may be ahead of the last render when keys come fast.
  const commit = (typed: string = text) => {
    const title = committedTitle(task.title, typed);
    setText(title);
    if (title !== task.title) store.getState().updateTask(task.id, { title });
  };
  useCommitOnUnmount(commit);
  const grow = useGrow(text);
  return (
    <textarea
      ref={grow}
      className="task-detail__title"
      aria-label={t('detail.title')}
      rows={1}
      value={text}
      onChange={(e) => setText(limitTitle(text, e.target.value))}
      onBlur={(e) => commit(e.currentTarget.value)}
      onKeyDown={(e) => {
        if (e.key === 'Enter' && !e.shiftKey) {
          e.preventDefault();
          commit(e.currentTarget.value);
        }
      }}
    />
  );
}
