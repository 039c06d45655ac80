import { t } from '../i18n';
import { patchForQuadrant, QUADRANTS, quadrantOf, type QuadrantId, type Task } from '../model';
import { uiStore } from '../shell';
import { store } from '../store';

function isQuadrant(id: string): id is QuadrantId {
  return QUADRANTS.some((q) => q.id === id);
}

/** The quadrant a drop target stands for: a quadrant's own id, or the quadrant of the row it is on. */
export function quadrantOfTarget(target: string, tasks: ReadonlyMap<string, Task>, now: number): QuadrantId | null {
  if (isQuadrant(target)) return target;
  const task = target.startsWith('before:') ? tasks.get(target.slice('before:'.length)) : undefined;
  return task ? quadrantOf(task, now) : null;
}

/** Moves a task into a quadrant by its priority and date, with an undo; its own quadrant changes nothing. */
export function dropOnQuadrant(taskId: string, quadrant: QuadrantId, now: number): void {
  const task = store.getState().tasks.get(taskId);
  if (!task || task.deleted) return;
  const patch = patchForQuadrant(task, quadrant, now);
  if (Object.keys(patch).length === 0) return;
  const old = { priority: task.priority, due: task.due };
  store.getState().updateTask(taskId, patch);
  const name = t(QUADRANTS.find((q) => q.id === quadrant)!.label);
  uiStore.getState().showToast(t('taskActions.movedTo', { name }), { label: t('common.undo'), run: () => store.getState().updateTask(taskId, old) });
}
