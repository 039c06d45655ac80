// The monthly note on the resolutions' pace: on the 1st from 09:00, once a month per device.
import { isAwayAt, todayStr, type Settings } from '../model';
import { markPaceNoteFired, readPaceNoteFired } from './marks';

export interface PaceNoteHost {
  /** Whether this device shows reminders at all. */
  notifyOnThisDevice(): boolean;
  /** The note's title and body, or null when no resolution has a pace to tell; the pace engine lives above the reminders. */
  paceNote?(now: number): { title: string; body: string } | null | Promise<{ title: string; body: string } | null>;
  /** Shows the resolutions page. */
  openGoals?(): void;
}

export const PACE_NOTE_HOUR = 9;

/** One poll's pace-note step; `ring` shows the note. */
export function sendPaceNote(now: number, settings: Settings, host: PaceNoteHost, ring: (title: string, body: string, tag: string, open: () => void) => void): void {
  if (!settings.paceNote || !host.notifyOnThisDevice() || !host.paceNote) return;
  const today = todayStr(now);
  if (!today.endsWith('-01') || new Date(now).getHours() < PACE_NOTE_HOUR || isAwayAt(settings.awayPeriods, now)) return;
  const month = today.slice(0, 7);
  if (readPaceNoteFired() === month) return;
  // The month is marked before the note is asked for, so that no failure below rings it twice; a
  // mark that does not stay (storage that cannot be written) skips the note rather than ringing it
  // at every poll.
  if (!markPaceNoteFired(month)) return;
  const paceNote = host.paceNote.bind(host);
  const open = () => host.openGoals?.();
  void Promise.resolve()
    .then(() => paceNote(now))
    .catch(() => null)
    .then((note) => {
      if (note) ring(note.title, note.body, 'pace', open);
    });
}
