import { t } from '../i18n';
import { patchForQuadrant, QUADRANTS, quadrantOf, type QuadrantId, type Task } from '../model';
import { store } from '../store';
import { changeWithUndo } from './taskActions';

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
  const name = t(QUADRANTS.find((q) => q.id === quadrant)!.label);
  changeWithUndo(task, t('taskActions.movedTo', { name }), () => store.getState().updateTask(taskId, patch));
}
