import { t } from '../i18n';
import type { Task } from '../model';
import type { VeskState, VeskStore } from '../store';
import { sessionHooks, type SessionHooks } from './session';
import type { UiStore } from './uiStore';

/** The last task of a change that another member has just assigned to `me`. */
export function newlyAssigned(next: ReadonlyMap<string, Task>, prev: ReadonlyMap<string, Task>, me: string): Task | null {
  let last: Task | null = null;
  for (const [id, task] of next) {
    const before = prev.get(id);
    if (before === task || task.deleted || task.assigneeId !== me) continue;
    if (!task.updatedBy || task.updatedBy === me || before?.assigneeId === me) continue;
    last = task;
  }
  return last;
}

/**
 * Tells the user when another member assigns them a task. Tasks that loading brings in raise
 * no notice; one toast at a time, so the last such task of a change is the one named.
 */
export function watchAssignments(data: VeskStore, ui: UiStore, session: () => SessionHooks = sessionHooks): () => void {
  return data.subscribe((next: VeskState, prev: VeskState) => {
    if (next.tasks === prev.tasks || !next.hydrated || !prev.hydrated) return;
    const me = session().userId();
    if (!me) return;
    const task = newlyAssigned(next.tasks, prev.tasks, me);
    if (!task) return;
    const member = session().memberOf(task.shareId, task.updatedBy!);
    const name = member?.name || member?.email || t('common.someone');
    ui.getState().showToast(t('assignments.assignedYou', { name, title: task.title }), {
      label: t('common.open'),
      run: () => ui.getState().selectTask(task.id),
    });
  });
}
