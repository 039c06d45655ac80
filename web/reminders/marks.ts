// What this device remembers about rings it has made, so that a reload or a restart never rings
// the same instant twice. Unreadable or malformed values count as absent.
import { readLocal, readLocalJson, writeLocal, writeLocalJson } from '../store';

export const FIRED_KEY = 'quorvane.remindersFired.v1';
export const LAST_CHECK_KEY = 'quorvane.remindersLastCheck.v1';
export const AGENDA_FIRED_KEY = 'quorvane.agendaFired.v1';
export const FIRED_KEPT = 500;

function textsOf(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((v): v is string => typeof v === 'string') : [];
}

/** The stored fired keys, oldest first. */
export function readFired(): Set<string> {
  return new Set(textsOf(readLocalJson(FIRED_KEY)));
}

/** Keeps the newest keys of the set (insertion order) and stores them. */
export function writeFired(fired: Set<string>): void {
  const keys = [...fired];
  if (keys.length > FIRED_KEPT) {
    for (const old of keys.slice(0, keys.length - FIRED_KEPT)) fired.delete(old);
  }
  writeLocalJson(FIRED_KEY, [...fired]);
}

/** The instant of the last poll, or null when none is stored. */
export function readLastCheck(): number | null {
  const text = readLocal(LAST_CHECK_KEY);
  const value = text === null ? NaN : Number(text);
  return Number.isFinite(value) && value !== 0 ? value : null;
}

export function writeLastCheck(at: number): void {
  writeLocal(LAST_CHECK_KEY, String(at));
}

export function readAgendaFired(): string[] {
  return textsOf(readLocalJson(AGENDA_FIRED_KEY));
}

export function writeAgendaFired(slots: readonly string[]): void {
  writeLocalJson(AGENDA_FIRED_KEY, slots);
}
