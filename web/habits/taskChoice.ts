import type { Task } from '../model';

/** One entry of the focus page's task choice: a task, or no task (`id` ''). */
export interface ChoiceEntry {
  readonly id: string;
  readonly title: string;
}

/**
 * What the choice lists, read by place: a few entries ahead of the tasks, then the tasks (the
 * open tasks by title, or those of them that a typed text finds), never copied into one array.
 */
export interface ChoiceList {
  readonly head: readonly ChoiceEntry[];
  readonly tasks: readonly Task[];
}

export const choiceSize = (list: ChoiceList): number => list.head.length + list.tasks.length;

export function choiceAt(list: ChoiceList, place: number): ChoiceEntry {
  return place < list.head.length ? list.head[place]! : list.tasks[place - list.head.length]!;
}

/** Where the chosen task stands in the list, or 0 (the first entry) when it is not in it. */
export function placeOf(list: ChoiceList, id: string | null): number {
  if (!id) return 0;
  const inHead = list.head.findIndex((entry) => entry.id === id);
  if (inHead >= 0) return inHead;
  const inTasks = list.tasks.findIndex((task) => task.id === id);
  return inTasks >= 0 ? list.head.length + inTasks : 0;
}

const lowered = new WeakMap<readonly Task[], readonly string[]>();

/** The titles in lower case, made once for each version of the open tasks. */
function loweredTitles(tasks: readonly Task[]): readonly string[] {
  let titles = lowered.get(tasks);
  if (!titles) {
    titles = tasks.map((task) => task.title.toLocaleLowerCase());
    lowered.set(tasks, titles);
  }
  return titles;
}

const isOpen = (task: Task): boolean => !task.deleted && task.status === 'open';

/**
 * The choice for a typed text. Without one: "No task", the chosen task when it is no longer open,
 * then every open task by title (`pickable`). With one: the tasks whose title holds it in any case,
 * the chosen task that is no longer open first.
 */
export function taskChoiceList(noTask: string, pickable: readonly Task[], chosen: Task | undefined, query: string): ChoiceList {
  const closed = chosen && !isOpen(chosen) ? [{ id: chosen.id, title: chosen.title }] : [];
  const text = query.trim().toLocaleLowerCase();
  if (!text) return { head: [{ id: '', title: noTask }, ...closed], tasks: pickable };
  const titles = loweredTitles(pickable);
  return {
    head: closed.filter((entry) => entry.title.toLocaleLowerCase().includes(text)),
    tasks: pickable.filter((_, i) => titles[i]!.includes(text)),
  };
}

/** The places to draw for a list scrolled to `scrollTop`, a few rows beyond the shown ones each way. */
export function drawnPlaces(scrollTop: number, rowPx: number, rowsShown: number, size: number, beyond = 4): { readonly from: number; readonly to: number } {
  const first = Math.floor(Math.max(0, scrollTop) / rowPx);
  return { from: Math.max(0, first - beyond), to: Math.min(size, first + rowsShown + 1 + beyond) };
}
