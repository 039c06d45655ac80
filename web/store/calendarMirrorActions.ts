// Mirrors of outside calendars, stored as their writer gives them.
import type { CalendarMirror } from '../model';
import { run, type Ctx } from './context';

export function calendarMirrorActions(ctx: Ctx) {
  return {
    /** Stores a mirror exactly as given (its writer stamps it). */
    setCalendarMirror(mirror: CalendarMirror): void {
      run(ctx, (tx) => {
        tx.write('calendarMirrors', mirror);
      });
    },
    removeCalendarMirror(id: string): void {
      run(ctx, (tx) => {
        const mirror = tx.live('calendarMirrors', id);
        if (mirror) tx.write('calendarMirrors', tx.touch(mirror, { events: [], deleted: true }));
      });
    },
  };
}
