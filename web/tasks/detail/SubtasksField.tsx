import { GripVertical, X } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { t } from '../../i18n';
import { TITLE_MAX, type Task } from '../../model';
import { useCommitOnUnmount } from '../../shell';
import { store } from '../../store';
import { IconButton } from '../../ui';
import { playCompletionSound } from '../focusPageLinks';
import { SeveralTasksDialog } from '../SeveralTasksDialog';
import { useArrange } from '../../ui';
import { committedTitle, movedBefore } from './detailRules';

function SubtaskTitle({ task, id, title }: { readonly task: Task; readonly id: string; readonly title: string }) {
  const [text, setText] = useState(title);
  const commit = () => {
    const next = committedTitle(title, text);
    setText(next);
    if (next !== title) store.getState().updateSubtask(task.id, id, { title: next });
  };
  useCommitOnUnmount(commit);
  return (
    <input
      className="subtask__title"
      aria-label={t('detail.subtaskTitle')}
      maxLength={TITLE_MAX}
      value={text}
      onChange={(e) => setText(e.target.value)}
      onBlur={commit}
      onKeyDown={(e) => e.key === 'Enter' && commit()}
    />
  );
}

function SubtaskGrip({ handle }: { readonly handle: ReturnType<ReturnType<typeof useArrange>['grip']> }) {
  if (!handle) return <span className="subtask__grip subtask__grip--none" aria-hidden />;
  return (
    <span className="subtask__grip" title={handle.title} onPointerDown={handle.onPointerDown} onDragStart={handle.onDragStart}>
      <GripVertical size={14} aria-hidden />
    </span>
  );
}

export function SubtasksField({
  task,
  showToast,
  focusAsk,
  readOnly,
}: {
  readonly task: Task;
  readonly showToast: (text: string, action?: { label: string; run: () => void }) => void;
  readonly focusAsk: number;
  readonly readOnly: boolean;
}) {
  const [text, setText] = useState('');
  const [severalOpen, setSeveralOpen] = useState(false);
  const field = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (focusAsk > 0) field.current?.focus();
  }, [focusAsk]);
  const ids = task.subtasks.map((sub) => sub.id);
  const arrange = (order: readonly string[]) => store.getState().arrangeSubtasks(task.id, order);
  const { grip, over, dragging } = useArrange('subtask', readOnly ? [] : ids, arrange);
  const add = () => {
    const title = text.trim();
    if (title === '') return;
    store.getState().addSubtask(task.id, title);
    setText('');
  };
  if (readOnly && task.subtasks.length === 0) return null;
  return (
    <section className="task-detail__group" aria-label={t('detail.subtasks')}>
      <div className="task-detail__group-head">
        <h3>{t('detail.subtasks')}</h3>
        {!readOnly && (
          <button type="button" className="link-button" aria-haspopup="dialog" onClick={() => setSeveralOpen(true)}>
            {t('several.addSeveral')}
          </button>
        )}
      </div>
      {severalOpen && <SeveralTasksDialog task={task} onClose={() => setSeveralOpen(false)} />}
      <ul className="subtasks">
        {task.subtasks.map((sub, i) => (
          <li
            key={sub.id}
            className={['subtask', sub.done && 'subtask--done', over === `subtask:${sub.id}` && dragging !== sub.id && 'subtask--over', dragging === sub.id && 'subtask--dragged']
              .filter(Boolean)
              .join(' ')}
            data-drop-target={`subtask:${sub.id}`}
            onKeyDown={(e) => {
              // Alt with an arrow moves the subtask, for those not dragging.
              if (!e.altKey || (e.key !== 'ArrowUp' && e.key !== 'ArrowDown')) return;
              e.preventDefault();
              const target = e.key === 'ArrowUp' ? (ids[i - 1] ?? null) : (ids[i + 1] ?? null);
              if (target) arrange(movedBefore(ids, sub.id, target));
            }}
          >
            <SubtaskGrip handle={grip(sub.id, sub.title)} />
            <input
              type="checkbox"
              checked={sub.done}
              aria-label={t(sub.done ? 'detail.untickItem' : 'detail.tickItem')}
              onChange={() => {
                if (!sub.done) playCompletionSound();
                store.getState().updateSubtask(task.id, sub.id, { done: !sub.done });
              }}
            />
            <SubtaskTitle task={task} id={sub.id} title={sub.title} />
            <IconButton
              label={t('detail.removeSubtask')}
              icon={X}
              small
              onClick={() => {
                const removed = store.getState().removeSubtask(task.id, sub.id);
                if (removed)
                  showToast(t('detail.removed', { name: sub.title }), {
                    label: t('detail.undo'),
                    run: () => store.getState().restoreSubtask(task.id, removed.subtask, removed.index),
                  });
              }}
            />
          </li>
        ))}
      </ul>
      {!readOnly && (
        <input
          ref={field}
          className="subtasks__add"
          aria-label={t('detail.addSubtask')}
          placeholder={t('detail.addSubtask')}
          maxLength={TITLE_MAX}
          value={text}
          onChange={(e) => setText(e.target.value)}
          onKeyDown={(e) => e.key === 'Enter' && add()}
        />
      )}
    </section>
  );
}
