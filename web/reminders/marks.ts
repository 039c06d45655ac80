// What this device remembers about rings it has made, so that a reload or a restart never rings
// the same instant twice. Unreadable or malformed values count as absent.
import { DEVICE_PREFS, readPref, writePref } from '../store';

export const FIRED_KEY = DEVICE_PREFS.remindersFired.key;
export const LAST_CHECK_KEY = DEVICE_PREFS.remindersLastCheck.key;
export const FIRED_KEPT = 500;

/** The stored fired keys, oldest first. */
export function readFired(): Set<string> {
  return new Set(readPref(DEVICE_PREFS.remindersFired));
}

/** Keeps the newest keys of the set (insertion order) and stores them. */
export function writeFired(fired: Set<string>): void {
  const keys = [...fired];
  for (const old of keys.slice(0, Math.max(0, keys.length - FIRED_KEPT))) fired.delete(old);
  writePref(DEVICE_PREFS.remindersFired, [...fired]);
}

/** The instant of the last poll, or null when none is stored. */
export function readLastCheck(): number | null {
  return readPref(DEVICE_PREFS.remindersLastCheck);
}

export function writeLastCheck(at: number): void {
  writePref(DEVICE_PREFS.remindersLastCheck, at);
}

export function readAgendaFired(): readonly string[] {
  return readPref(DEVICE_PREFS.agendaFired);
}

export function writeAgendaFired(slots: readonly string[]): void {
  writePref(DEVICE_PREFS.agendaFired, slots);
}

export function readPaceNoteFired(): string | null {
  return readPref(DEVICE_PREFS.paceNoteFired);
}

/** Stores the month of the pace note; whether it reads back (storage that cannot be written does not). */
export function markPaceNoteFired(month: string): boolean {
  writePref(DEVICE_PREFS.paceNoteFired, month);
  return readPaceNoteFired() === month;
}
