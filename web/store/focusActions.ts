// Focus sessions and time logged on tasks.
import type { FocusSession } from '../model';
import { newId } from '../model';
import { run, type Ctx } from './context';
import { addWorkedTimeTx } from './subtaskActions';

const MINUTE_MS = 60_000;

export type FocusSessionInput = Pick<FocusSession, 'taskId' | 'kind' | 'startedAt' | 'endedAt' | 'plannedMinutes' | 'completed'>;

export function focusActions(ctx: Ctx) {
  return {
    addFocusSession(input: FocusSessionInput): FocusSession {
      return run(ctx, (tx) => {
        const session: FocusSession = {
          id: newId(),
          taskId: input.taskId ?? null,
          kind: input.kind,
          startedAt: input.startedAt,
          endedAt: input.endedAt,
          plannedMinutes: input.plannedMinutes,
          completed: input.completed,
          createdAt: tx.stamp,
          updatedAt: tx.stamp,
          deleted: false,
        };
        tx.write('focusSessions', session);
        return session;
      });
    },
    /** Records minutes worked on a task, ending at `at` (default now); positive minutes only. */
    logTime(taskId: string, minutes: number, at?: number): FocusSession | null {
      return run(ctx, (tx) => {
        const m = Math.round(minutes);
        if (!Number.isFinite(m) || m <= 0 || !tx.live('tasks', taskId)) return null;
        const end = at ?? tx.stamp;
        return addWorkedTimeTx(tx, taskId, end - m * MINUTE_MS, end);
      });
    },
    deleteFocusSession(id: string): void {
      run(ctx, (tx) => {
        const session = tx.live('focusSessions', id);
        if (session) tx.write('focusSessions', tx.touch(session, { deleted: true }));
      });
    },
  };
}
