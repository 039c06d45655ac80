import { useEffect } from 'react';
import { uiStore } from '../shell';
import { store } from '../store';
import { deleteTaskAsking } from './taskActions';

function typingIn(target: EventTarget | null): boolean {
  return target instanceof HTMLElement && (target.isContentEditable || target.closest('input, textarea, select, [role="dialog"], [role="menu"]') !== null);
}

/** Backspace or Delete anywhere outside a field asks to delete the task open in the detail. */
export function useDeleteKey(): void {
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if ((e.key !== 'Backspace' && e.key !== 'Delete') || e.ctrlKey || e.metaKey || e.altKey || typingIn(e.target)) return;
      const id = uiStore.getState().selectedTaskId;
      const task = id ? store.getState().tasks.get(id) : undefined;
      if (!task || task.deleted) return;
      e.preventDefault();
      void deleteTaskAsking(task, () => uiStore.getState().selectTask(null));
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, []);
}
