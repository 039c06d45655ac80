import { X } from 'lucide-react';
import { useLayoutEffect, useMemo, useState, type ReactNode } from 'react';
import { isMac } from '../desktop';
import { t } from '../i18n';
import { addDays, formatDateLong, liveLists, PRIORITY_LABEL, subtaskParents, todayStr, type Task } from '../model';
import { ask, uiStore, useUi } from '../shell';
import { store, useVesk } from '../store';
import { DateField, IconButton, Popover } from '../ui';
import {
  anyViewOnly,
  applyBulkEdit,
  bulkComplete,
  bulkDelete,
  bulkEditToast,
  bulkMakeSubtasks,
  bulkMove,
  estimateLabel,
  ESTIMATES,
  listName,
  stillOpen,
  taskCount,
  type BulkEdit,
  type BulkResult,
} from './bulk';
import { playCompletionSound } from './focusPageLinks';

type Pop = 'date' | 'list' | 'tags' | 'priority' | 'estimate' | 'subtasks';

/**
 * The toast of a bulk action, telling what really changed: Undo only when something did, and when
 * the store refused every task because its list is only viewed, that instead of a count of none.
 */
function toastResult(text: string, result: BulkResult, ids: readonly string[]): void {
  const ui = uiStore.getState();
  if (result.count > 0) ui.showToast(text, { label: t('common.undo'), run: result.undo });
  else ui.showToast(anyViewOnly(store.getState(), ids) ? t('contextMenu.viewOnly') : text);
}

/** A button of the bar that opens a column of choices over it; one is open at a time. */
function PopButton({ id, label, open, setOpen, children }: { id: Pop; label: string; open: Pop | null; setOpen: (p: Pop | null) => void; children: ReactNode }) {
  const [button, setButton] = useState<HTMLButtonElement | null>(null);
  const shown = open === id;
  return (
    <>
      <button ref={setButton} type="button" className="bulk-bar__button" aria-haspopup="dialog" aria-expanded={shown} onClick={() => setOpen(shown ? null : id)}>
        {label}
      </button>
      {shown && button && (
        <Popover anchor={button} align="start" list label={label} onClose={() => setOpen(null)}>
          {children}
        </Popover>
      )}
    </>
  );
}

function Choice({ label, run }: { label: string; run: () => void }) {
  return (
    <button type="button" className="menu__item" onClick={run}>
      {label}
    </button>
  );
}

function SubtaskParents({ tasks, selected, label, putUnder }: { tasks: ReadonlyMap<string, Task>; selected: readonly string[]; label: string; putUnder: (id: string) => void }) {
  const parents = useMemo(() => subtaskParents(tasks.values(), selected), [tasks, selected]);
  if (parents.length === 0) return <p className="bulk-bar__hint">{t('bulkBar.noTaskToPutThemUnder')}</p>;
  return (
    <>
      <p className="bulk-bar__hint">{t('bulkBar.putUnder', { label })}</p>
      <div className="bulk-bar__scroll">
        {parents.map((p) => (
          <Choice key={p.id} label={p.title || t('taskRow.untitled')} run={() => putUnder(p.id)} />
        ))}
      </div>
      <p className="bulk-bar__hint">{t('bulkBar.putUnderHint')}</p>
    </>
  );
}

/** The actions on the multi-selection, shown while any task is selected. */
export function BulkBar() {
  const selected = useUi((s) => s.selectedIds);
  const selectable = useUi((s) => s.selectable);
  const listMap = useVesk((s) => s.lists);
  const taskMap = useVesk((s) => s.tasks);
  const [open, setOpen] = useState<Pop | null>(null);
  const [tag, setTag] = useState('');
  const shown = selected.length > 0;
  // Toasts move up while the bar is shown, so that they and the bar never cover each other.
  useLayoutEffect(() => {
    if (!shown) return;
    document.body.classList.add('has-bulk-bar');
    return () => document.body.classList.remove('has-bulk-bar');
  }, [shown]);
  if (!shown) return null;
  const now = Date.now();
  const today = todayStr(now);
  const label = taskCount(selected.length);
  const state = () => store.getState();
  const edit = (e: BulkEdit) => {
    setOpen(null);
    const result = applyBulkEdit(state, selected, e);
    toastResult(
      bulkEditToast(e, result.count, (day) => formatDateLong(day, now)),
      result,
      selected,
    );
  };
  const move = (listId: string | null) => {
    setOpen(null);
    const result = bulkMove(state, selected, listId);
    const to = listName(listId ? listMap.get(listId) : null);
    if (result.count === 0 && result.stayed > 0) uiStore.getState().showToast(t('deviceOnly.filesStay'));
    else toastResult(t(result.stayed ? 'bulk.movedSomeStayed' : 'bulk.movedTo', { tasks: taskCount(result.count), to }), result, selected);
  };
  const putUnder = (parentId: string) => {
    setOpen(null);
    const result = bulkMakeSubtasks(state, selected, parentId);
    if (result.count === 0) {
      uiStore.getState().showToast(t('bulk.madeSubtasksNone'));
      return;
    }
    uiStore.getState().clearSelected();
    const title = taskMap.get(parentId)?.title || t('taskRow.untitled');
    toastResult(t(result.stayed ? 'bulk.madeSubtasksSomeStayed' : 'bulk.madeSubtasks', { tasks: taskCount(result.count), title }), result, selected);
  };
  const complete = () => {
    playCompletionSound();
    const result = bulkComplete(state, selected);
    uiStore.getState().setSelected(stillOpen(store.getState().tasks, selected));
    toastResult(t('bulk.completed', { tasks: taskCount(result.count) }), result, selected);
  };
  const remove = async () => {
    const answer = await ask({ title: t('bulkBar.deleteTitle', { label }), message: t('bulkBar.theyMoveToTheBinAnd'), confirmLabel: t('bulkBar.delete'), danger: true });
    if (answer === false) return;
    const result = bulkDelete(state, selected);
    uiStore.getState().clearSelected();
    toastResult(t('bulk.deleted', { tasks: taskCount(result.count) }), result, selected);
  };
  const someUnselected = selectable.some((id) => !selected.includes(id));
  const keys = isMac() ? '⌘A' : 'Ctrl+A';
  const typed = tag.trim().replace(/^#/, '').toLowerCase();
  return (
    <section className="bulk-bar" role="region" aria-label={t('bulkBar.region')}>
      <span className="bulk-bar__count">{t('bulkBar.selected', { label })}</span>
      {someUnselected && (
        <button type="button" className="bulk-bar__button" title={t('bulkBar.selectAllHint', { keys })} onClick={() => uiStore.getState().selectAll()}>
          {t('bulkBar.selectAll')}
        </button>
      )}
      <PopButton id="date" label={t('bulkBar.date')} open={open} setOpen={setOpen}>
        <Choice label={t('common.today')} run={() => edit({ kind: 'date', date: today })} />
        <Choice label={t('common.tomorrow')} run={() => edit({ kind: 'date', date: addDays(today, 1) })} />
        <Choice label={`${t('bulkBar.inAWeek')}  +7`} run={() => edit({ kind: 'date', date: addDays(today, 7) })} />
        <DateField className="bulk-bar__field" aria-label={t('bulkBar.pickDate')} value="" onChange={(date) => date && edit({ kind: 'date', date })} />
        <Choice label={t('bulkBar.removeDate')} run={() => edit({ kind: 'date', date: null })} />
      </PopButton>
      <PopButton id="list" label={t('bulkBar.list')} open={open} setOpen={setOpen}>
        <Choice label={t('common.inbox')} run={() => move(null)} />
        {liveLists(listMap).map((l) => (
          <Choice key={l.id} label={l.name} run={() => move(l.id)} />
        ))}
      </PopButton>
      <PopButton id="tags" label={t('bulkBar.tags')} open={open} setOpen={setOpen}>
        <input className="bulk-bar__field" aria-label={t('bulkBar.tagField')} placeholder="sprint" value={tag} onChange={(e) => setTag(e.target.value)} />
        <div className="bulk-bar__row">
          <button type="button" className="btn btn--primary" disabled={!typed} onClick={() => edit({ kind: 'addTag', tag: typed })}>
            {t('bulkBar.addToAll')}
          </button>
          <button type="button" className="btn" disabled={!typed} onClick={() => edit({ kind: 'removeTag', tag: typed })}>
            {t('bulkBar.remove')}
          </button>
        </div>
      </PopButton>
      <PopButton id="priority" label={t('bulkBar.priority')} open={open} setOpen={setOpen}>
        {([3, 2, 1] as const).map((p) => (
          <Choice key={p} label={t('bulkBar.priorityName', { p: t(PRIORITY_LABEL[p]) })} run={() => edit({ kind: 'priority', priority: p })} />
        ))}
        <Choice label={t('bulkBar.noPriority')} run={() => edit({ kind: 'priority', priority: 0 })} />
      </PopButton>
      <PopButton id="estimate" label={t('bulkBar.estimate')} open={open} setOpen={setOpen}>
        {ESTIMATES.map((m) => (
          <Choice key={String(m)} label={estimateLabel(m)} run={() => edit({ kind: 'estimate', minutes: m })} />
        ))}
      </PopButton>
      <PopButton id="subtasks" label={t('bulkBar.subtasks')} open={open} setOpen={setOpen}>
        <SubtaskParents tasks={taskMap} selected={selected} label={label} putUnder={putUnder} />
      </PopButton>
      <button type="button" className="bulk-bar__button" onClick={complete}>
        {t('bulkBar.complete')}
      </button>
      <button type="button" className="bulk-bar__button bulk-bar__button--danger" onClick={() => void remove()}>
        {t('bulkBar.delete')}
      </button>
      <IconButton label={t('bulkBar.clearSelection')} tooltip={t('bulkBar.clearSelectionHint')} icon={X} onClick={() => uiStore.getState().clearSelected()} />
    </section>
  );
}
