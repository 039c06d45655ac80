import { useState } from 'react';
import { t } from '../i18n';
import { addDays, formatDateShort, planSeveralTasks, severalSubtasks, SEVERAL_TASKS_MAX, todayStr, type List, type Subtask, type Task } from '../model';
import { ModalDialog, uiStore } from '../shell';
import { store } from '../store';
import { DateField } from '../ui';

export interface SeveralForm {
  readonly name: string;
  readonly count: number;
  readonly first: number;
  readonly dated: boolean;
  readonly from: string;
  readonly to: string;
  readonly weekdaysOnly: boolean;
}

/** The plan of a form; a blank name stands for the placeholder. */
export function planOf(form: SeveralForm): { title: string; date: string | null }[] | null {
  return planSeveralTasks({
    name: form.name.trim() === '' ? t('several.namePlaceholder') : form.name,
    count: form.count,
    first: form.first,
    range: form.dated ? { from: form.from, to: form.to, weekdaysOnly: form.weekdaysOnly } : null,
  });
}

/** A typed whole number of at least `min` (at most `max`), or null while the field holds none. */
export function typedCount(text: string, min: number, max = Infinity): number | null {
  const n = Math.floor(Number(text));
  return text.trim() === '' || !Number.isFinite(n) || n < min ? null : Math.min(max, n);
}

export function previewOf(plan: readonly { title: string; date: string | null }[]): string {
  const first = plan[0];
  const last = plan.at(-1);
  if (!first || !last) return '';
  const part = (p: { title: string; date: string | null }) => (p.date ? `${p.title}, ${formatDateShort(p.date)}` : p.title);
  return plan.length === 1 ? part(first) : `${part(first)} … ${part(last)}`;
}

/** The subtasks without those an add put there; others added or edited since stay as they are. */
export function withoutSubtasks(subtasks: readonly Subtask[], added: readonly Subtask[]): Subtask[] {
  const ids = new Set(added.map((sub) => sub.id));
  return subtasks.filter((sub) => !ids.has(sub.id));
}

function addToList(list: List, plan: readonly { title: string; date: string | null }[]): void {
  const added = store.getState().addTasks(plan.map((p) => ({ title: p.title, listId: list.id, due: p.date ? { date: p.date, time: null } : null })));
  const ids = added.map((task) => task.id);
  uiStore.getState().showToast(t('several.added', { count: ids.length, list: list.name }), { label: t('common.undo'), run: () => store.getState().deleteTasks(ids) });
}

function addToTask(task: Task, form: SeveralForm): void {
  const added = severalSubtasks(form.name.trim() === '' ? t('several.namePlaceholder') : form.name, form.count, form.first);
  const live = store.getState().tasks.get(task.id) ?? task;
  store.getState().updateTask(task.id, { subtasks: [...live.subtasks, ...added] });
  uiStore.getState().showToast(t('several.addedSubtasks', { count: added.length }), {
    label: t('common.undo'),
    run: () => {
      const now = store.getState().tasks.get(task.id);
      if (now) store.getState().updateTask(task.id, { subtasks: withoutSubtasks(now.subtasks, added) });
    },
  });
}

export type SeveralTasksDialogProps = { readonly onClose: () => void } & ({ readonly list: List; readonly task?: undefined } | { readonly task: Task; readonly list?: undefined });

/**
 * Adds many numbered tasks to a list at once, dated across a span when asked; opened for a task,
 * numbered subtasks at the end of its subtasks.
 */
export function SeveralTasksDialog({ list, task, onClose }: SeveralTasksDialogProps) {
  const today = todayStr();
  const [fields, setFields] = useState({ name: '', count: '10', first: '1', dated: false, from: today, to: addDays(today, 29), weekdaysOnly: false });
  const set = (patch: Partial<typeof fields>) => setFields((f) => ({ ...f, ...patch }));
  // The numbers stay as typed, so a field can be emptied and typed again; they count once they hold one.
  const count = typedCount(fields.count, 1, SEVERAL_TASKS_MAX);
  const first = typedCount(fields.first, 0);
  const forTask = task !== undefined;
  const form: SeveralForm | null = count === null || first === null ? null : { ...fields, count, first, dated: fields.dated && !forTask };
  const plan = form ? planOf(form) : null;
  const add = () => {
    if (!form || !plan || plan.length === 0) return;
    if (task) addToTask(task, form);
    else addToList(list, plan);
    onClose();
  };
  return (
    <ModalDialog open title={forTask ? t('several.subtasksTitle') : t('taskList.addSeveral')} width={440} onClose={onClose} staysOpen>
      <form
        className="several"
        onSubmit={(e) => {
          e.preventDefault();
          add();
        }}
      >
        <label className="field-row field-row--stacked">
          <span className="field-row__label">{t('several.name')}</span>
          <input className="field" value={fields.name} maxLength={200} placeholder={t('several.namePlaceholder')} onChange={(e) => set({ name: e.target.value })} />
          <small className="hint">{t('several.nameHint')}</small>
        </label>
        <div className="form-pair">
          <label className="field-row field-row--stacked">
            <span className="field-row__label">{t('several.howMany')}</span>
            <input className="field" type="number" min={1} max={SEVERAL_TASKS_MAX} value={fields.count} onChange={(e) => set({ count: e.target.value })} />
          </label>
          <label className="field-row field-row--stacked">
            <span className="field-row__label">{t('several.startAt')}</span>
            <input className="field" type="number" min={0} value={fields.first} onChange={(e) => set({ first: e.target.value })} />
          </label>
        </div>
        {!forTask && (
          <label className="form-check">
            <input type="checkbox" role="switch" checked={fields.dated} onChange={(e) => set({ dated: e.target.checked })} />
            {t('several.dated')}
          </label>
        )}
        {!forTask && fields.dated && (
          <>
            <div className="form-pair">
              <label className="field-row field-row--stacked">
                <span className="field-row__label">{t('several.start')}</span>
                <DateField className="field" value={fields.from} onChange={(from) => from && set({ from, to: from > fields.to ? from : fields.to })} />
              </label>
              <label className="field-row field-row--stacked">
                <span className="field-row__label">{t('several.finish')}</span>
                <DateField className="field" value={fields.to} onChange={(to) => to && set({ to: to < fields.from ? fields.from : to })} />
              </label>
            </div>
            <label className="form-check">
              <input type="checkbox" checked={fields.weekdaysOnly} onChange={(e) => set({ weekdaysOnly: e.target.checked })} />
              {t('several.weekdaysOnly')}
            </label>
          </>
        )}
        <p className="several__preview" aria-live="polite">
          {plan ? previewOf(plan) : form ? t('several.noDays') : ''}
        </p>
        <div className="confirm__buttons">
          <button type="button" className="btn" onClick={onClose}>
            {t('common.cancel')}
          </button>
          <button type="submit" className="btn btn--primary" disabled={!plan || plan.length === 0}>
            {t('common.add')}
          </button>
        </div>
      </form>
    </ModalDialog>
  );
}
