import type { Task } from '../model';
import type { VeskData } from '../store';

const NOTES_SHOWN = 2000;

/** A task as an agent is shown it; optional members only where they apply. */
export interface AgentTask {
  id: string;
  title: string;
  list: string;
  bucket_list_item?: true;
  resolution?: string;
  status: Task['status'];
  due: string | null;
  priority: number;
  tags: string[];
  notes?: string;
  subtasks?: { title: string; done: boolean }[];
  repeats?: true;
}

export function agentTask(task: Task, data: Pick<VeskData, 'lists' | 'goals'>): AgentTask {
  const list = task.listId ? data.lists.get(task.listId) : undefined;
  const live = list && !list.deleted ? list : undefined;
  const goal = task.goalId ? data.goals.get(task.goalId) : undefined;
  return {
    id: task.id,
    title: task.title,
    list: live ? live.name : 'Inbox',
    ...(live?.bucket ? { bucket_list_item: true as const } : {}),
    ...(goal && !goal.deleted ? { resolution: goal.title } : {}),
    status: task.status,
    due: task.due ? (task.due.time ? `${task.due.date} ${task.due.time}` : task.due.date) : null,
    priority: task.priority,
    tags: [...task.tags],
    ...(task.notes ? { notes: task.notes.length > NOTES_SHOWN ? `${task.notes.slice(0, NOTES_SHOWN)}…` : task.notes } : {}),
    ...(task.subtasks.length > 0 ? { subtasks: task.subtasks.map((s) => ({ title: s.title, done: s.done })) } : {}),
    ...(task.recurrence ? { repeats: true as const } : {}),
  };
}
