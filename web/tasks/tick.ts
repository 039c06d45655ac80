import { useEffect, useRef, useState } from 'react';
import { t } from '../i18n';
import { blockerOf, completionSnapshot, describeTick, formatDateShort, SETTINGS_ID, taskIndex, tickAddsProgress, waitingFor, type Task } from '../model';
import { uiStore } from '../shell';
import { store } from '../store';
import { playCompletionSound } from './focusPageLinks';

/** The time between ticking a task and completing it; a second tick within it cancels. */
export const TICK_DELAY_MS = 550;

function undoAction(run: () => void) {
  return { label: t('common.undo'), run };
}

/** Whether the settings hold a task back until its subtasks are done. */
export function blockedBySubtasks(task: Task): boolean {
  const settings = store.getState().settings.get(SETTINGS_ID);
  return !!settings?.subtasksFirst && task.status === 'open' && task.subtasks.some((s) => !s.done);
}

/** "Task completed", naming the day a repeating task comes back when it rolled forward. */
function completedText(before: Task, after: Task | undefined): string {
  const next = after?.status === 'open' ? (after.due ?? after.deadline) : null;
  const was = before.due ?? before.deadline;
  if (!next || next.date === was?.date) return t('taskRow.completed');
  return t('taskRow.completedComesBack', { date: formatDateShort(next.date) });
}

/** Completes a task now, with a toast that undoes it; a refused or missing task does nothing. */
export function completeWithUndo(id: string): void {
  const before = store.getState();
  const task = before.tasks.get(id);
  if (!task || task.deleted || task.status !== 'open') return;
  const snapshot = completionSnapshot(task);
  // The index keeps the open tasks that may wait apart: a tick does not go through every task.
  const waiters = waitingFor(id, taskIndex(before.tasks).mayWait);
  const doneId = before.completeTask(id);
  const after = store.getState();
  if (after.tasks.get(id) === task) return;
  const ready = waiters.find((w) => {
    const now = after.tasks.get(w.id);
    return now && blockerOf(now, after.tasks) === null;
  });
  const text = ready ? t('taskRow.readyNow', { title: ready.title || t('taskRow.untitled') }) : completedText(task, after.tasks.get(id));
  uiStore.getState().showToast(
    text,
    undoAction(() => store.getState().undoComplete(id, snapshot, doneId)),
  );
}

/**
 * The check of one row: reopens a done task, refuses a task held by its subtasks, adds a step to a
 * countable task, and otherwise waits `TICK_DELAY_MS` before completing (a second tick cancels). A
 * row that goes away while waiting completes at once.
 */
export function useTick(task: Task): { waiting: boolean; tick: () => void } {
  const [waiting, setWaiting] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const id = task.id;

  useEffect(
    () => () => {
      if (timer.current === null) return;
      clearTimeout(timer.current);
      timer.current = null;
      completeWithUndo(id);
    },
    [id],
  );

  const tick = () => {
    const ui = uiStore.getState();
    if (timer.current !== null) {
      clearTimeout(timer.current);
      timer.current = null;
      setWaiting(false);
      return;
    }
    if (task.status === 'done') {
      store.getState().reopenTask(id);
      return;
    }
    if (blockedBySubtasks(task)) {
      ui.showToast(t('taskRow.subtasksFirst'));
      return;
    }
    if (tickAddsProgress(task)) {
      const step = describeTick(task);
      store.getState().tickTask(id);
      playCompletionSound();
      const after = store.getState().tasks.get(id);
      ui.showToast(after?.status === 'done' ? t('taskRow.targetReached') : step);
      return;
    }
    setWaiting(true);
    playCompletionSound();
    timer.current = setTimeout(() => {
      timer.current = null;
      setWaiting(false);
      completeWithUndo(id);
    }, TICK_DELAY_MS);
  };
  return { waiting, tick };
}
