import { Fragment, useMemo, useState, type ReactNode } from 'react';
import { t } from '../../i18n';
import { afterCandidates, liveTasks, localeTag, taskIndex, waitingFor, type Task } from '../../model';
import { uiStore } from '../../shell';
import { store, useVesk } from '../../store';
import { afterOptions, movedHighlight, type AfterOption } from './detailRules';

/** Opens another task; a link, not a button, so it still works where the fields are read-only. */
function TaskLink({ task }: { readonly task: Task }) {
  return (
    <a
      href={`#task-${task.id}`}
      className="link-button"
      onClick={(e) => {
        e.preventDefault();
        uiStore.getState().selectTask(task.id);
      }}
    >
      {task.title}
    </a>
  );
}

/**
 * Pieces laid out as the interface language lists things ("A, B and C"), each piece its own node
 * so the titles stay links with the separators between them.
 */
export function listedNodes(nodes: readonly ReactNode[]): ReactNode[] {
  let parts: { type: 'element' | 'literal'; value: string }[];
  try {
    parts = new Intl.ListFormat(localeTag(), { style: 'long', type: 'conjunction' }).formatToParts(nodes.map((_, i) => String(i)));
  } catch {
    parts = nodes.flatMap((_, i) => [...(i > 0 ? [{ type: 'literal' as const, value: ', ' }] : []), { type: 'element' as const, value: String(i) }]);
  }
  return parts.map((part, i) => <Fragment key={i}>{part.type === 'element' ? nodes[Number(part.value)] : part.value}</Fragment>);
}

function AfterPicker({ task, tasks, onClose }: { readonly task: Task; readonly tasks: readonly Task[]; readonly onClose: () => void }) {
  const [query, setQuery] = useState('');
  const [highlight, setHighlight] = useState(0);
  const options = useMemo(() => afterOptions(afterCandidates(task, tasks, query), query), [task, tasks, query]);
  const pick = (option: AfterOption) => {
    if (option.kind === 'task') store.getState().setTaskAfter(task.id, option.id);
    else store.getState().addTaskBefore(task.id, option.title);
    onClose();
  };
  return (
    <div className="after-picker">
      <input
        aria-label={t('detail.searchOpenTasks')}
        placeholder={t('detail.searchOpenTasks')}
        value={query}
        autoFocus
        role="combobox"
        aria-expanded
        aria-controls={`after-options-${task.id}`}
        onChange={(e) => {
          setQuery(e.target.value);
          setHighlight(0);
        }}
        onKeyDown={(e) => {
          if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
            e.preventDefault();
            setHighlight(movedHighlight(highlight, e.key === 'ArrowDown' ? 1 : -1, options.length));
          } else if (e.key === 'Enter' && options[highlight]) {
            e.preventDefault();
            pick(options[highlight]);
          } else if (e.key === 'Escape') {
            e.stopPropagation();
            onClose();
          }
        }}
      />
      {options.length === 0 ? (
        <p className="hint">{t('detail.noWaitOptions')}</p>
      ) : (
        <ul role="listbox" id={`after-options-${task.id}`} className="after-picker__options">
          {options.map((option, i) => (
            <li key={option.kind === 'task' ? option.id : 'add'} role="option" aria-selected={i === highlight} onMouseDown={(e) => e.preventDefault()} onClick={() => pick(option)}>
              {option.kind === 'task' ? option.title : t('detail.addAndWait', { title: option.title })}
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}

/** What the task waits for, and which tasks wait for it. */
export function AfterField({ task, mayEdit }: { readonly task: Task; readonly mayEdit: boolean }) {
  const taskMap = useVesk((s) => s.tasks);
  const [open, setOpen] = useState(false);
  const blocker = task.afterId ? taskMap.get(task.afterId) : undefined;
  const live = blocker && !blocker.deleted ? blocker : null;
  // Only open tasks may wait, and those that may are kept apart: every task is not read after each edit.
  const waiting = waitingFor(task.id, taskIndex(taskMap).mayWait);
  return (
    <>
      {live ? (
        <div className="field-row">
          <span className="field-row__label">{t('detail.after')}</span>
          <TaskLink task={live} />
          {live.status === 'done' && <span className="hint">{t('detail.noLongerWaiting')}</span>}
          {mayEdit && (
            <button type="button" className="link-button" onClick={() => store.getState().setTaskAfter(task.id, null)}>
              {t('detail.stopWaiting')}
            </button>
          )}
        </div>
      ) : (
        task.status === 'open' &&
        mayEdit &&
        (open ? (
          <AfterPicker task={task} tasks={liveTasks({ tasks: taskMap })} onClose={() => setOpen(false)} />
        ) : (
          <button type="button" className="link-button" onClick={() => setOpen(true)}>
            {t('detail.waitFor')}
          </button>
        ))
      )}
      {waiting.length > 0 && (
        <p className="hint">
          {t('detail.waitingOnThis', { count: waiting.length })}: {listedNodes(waiting.map((w) => <TaskLink key={w.id} task={w} />))}
        </p>
      )}
    </>
  );
}
