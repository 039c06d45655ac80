import { Check } from 'lucide-react';
import { memo, type KeyboardEvent, type MouseEvent } from 'react';
import { t } from '../i18n';
import { formatDue, isOverdue, PRIORITY_COLOR, type List, type Task } from '../model';
import { uiStore, useUi } from '../shell';
import { store } from '../store';

export interface TaskRowProps {
  readonly task: Task;
  /** The day the surrounding group stands for; a due on it shows only its time. */
  readonly shownDay: string | null;
  /** The list to name on the row, when the view mixes lists. */
  readonly list: List | null;
  readonly now: number;
}

function onRowClick(event: MouseEvent, task: Task): void {
  const ui = uiStore.getState();
  // The drawn rows of the page, in order, are the range a shift-click selects from.
  if (event.shiftKey) ui.selectRange(task.id, ui.selectable);
  else if (event.ctrlKey || event.metaKey) ui.toggleSelected(task.id);
  else ui.selectTask(task.id);
}

function onRowKey(event: KeyboardEvent, task: Task): void {
  if (event.target !== event.currentTarget) return;
  if (event.key === 'Enter') uiStore.getState().selectTask(task.id);
  else if (event.key === ' ') {
    event.preventDefault();
    store.getState().toggleTask(task.id);
  }
}

/** One task in a list: its tick, title and the facts that fit on a line. */
export const TaskRow = memo(function TaskRow({ task, shownDay, list, now }: TaskRowProps) {
  const selected = useUi((s) => s.selectedTaskId === task.id || s.selectedIds.includes(task.id));
  const done = task.status === 'done';
  const due = task.due ? formatDue(task.due, { now, shownDay }) : '';
  const late = !done && isOverdue(task.due, now);
  const classes = ['task-row', done && 'task-row--done', selected && 'task-row--selected'].filter(Boolean).join(' ');
  return (
    <li
      className={classes}
      data-task-id={task.id}
      tabIndex={0}
      aria-selected={selected}
      aria-label={task.title}
      onClick={(e) => onRowClick(e, task)}
      onKeyDown={(e) => onRowKey(e, task)}
    >
      <button
        type="button"
        role="checkbox"
        aria-checked={done}
        aria-label={t(done ? 'taskRow.reopen' : 'taskRow.complete', { title: task.title })}
        className="task-row__check"
        style={task.priority > 0 ? { borderColor: PRIORITY_COLOR[task.priority] } : undefined}
        onClick={(e) => {
          e.stopPropagation();
          store.getState().toggleTask(task.id);
        }}
      >
        {done && <Check size={12} strokeWidth={3} aria-hidden />}
      </button>
      <span className="task-row__title">{task.title}</span>
      <span className="task-row__facts">
        {task.tags.map((tag) => (
          <span key={tag} className="task-row__tag">
            #{tag}
          </span>
        ))}
        {list && (
          <span className="task-row__list">
            <span className="dot" style={{ background: list.color }} aria-hidden />
            {list.name}
          </span>
        )}
        {due && <span className={late ? 'task-row__due task-row__due--late' : 'task-row__due'}>{due}</span>}
      </span>
    </li>
  );
});
