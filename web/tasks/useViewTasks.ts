import { useEffect, useReducer, useRef } from 'react';
import { madeTasksForView, searchFirstTasks, viewTasks, viewTasksInSteps, type TaskSeq, type View, type ViewState } from '../model';
import { nextTask, runStepsInTurns, whileLive } from '../store';
import { FIRST_FRAME_ROWS } from './layout';

export interface ViewTasks {
  /** Read by range: a large view comes in pieces. */
  readonly tasks: TaskSeq;
  /** Whether `tasks` are only the first screenful of the view's tasks, the rest still being worked out. */
  readonly partial: boolean;
}

/**
 * The tasks a view shows. A word typed into search would otherwise hold the page while every task
 * is tried: a new search shows the first screenful it finds at once, and the whole answer follows
 * from short turns after that frame. A search already shown whole is worked out at once again
 * after an edit, as any view is, so that its rows do not shrink to a screenful and grow back.
 */
export function useViewTasks(state: ViewState, view: View, now: number, done: boolean): ViewTasks {
  const shownWhole = useRef<View | null>(null);
  const [, answered] = useReducer((n: number) => n + 1, 0);
  const first = view.kind === 'search' && shownWhole.current !== view && !madeTasksForView(state, view, now, { done }) ? searchFirstTasks(state, view.query, now, FIRST_FRAME_ROWS) : null;
  const partial = first !== null;
  useEffect(() => {
    if (!partial) {
      shownWhole.current = view;
      return;
    }
    let live = true;
    void nextTask()
      .then(() => runStepsInTurns(whileLive(viewTasksInSteps(state, view, now, { done }), () => live)))
      .then((tasks) => {
        if (tasks && live) answered();
      });
    return () => {
      live = false;
    };
  }, [partial, state, view, now, done]);
  return first ? { tasks: first, partial: true } : { tasks: viewTasks(state, view, now, { done }), partial: false };
}
