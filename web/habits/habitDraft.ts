import { t } from '../i18n';
import { LIST_COLORS, type Habit } from '../model';
import type { HabitInput } from '../store';
import { frequencyOf, seasonOf, type HabitRhythm } from '../model';
import type { HabitPreset } from './library';

/** What the habit form edits. */
export interface HabitDraft {
  readonly name: string;
  readonly icon: string;
  readonly color: string;
  readonly frequency: HabitRhythm;
  readonly goal: number;
  readonly unit: string;
  /** Months of the season, or null for all year. */
  readonly months: readonly number[] | null;
  readonly reminderTime: string | null;
}

export const NAME_MAX = 100;
export const UNIT_MAX = 32;

export function emptyDraft(): HabitDraft {
  // The form's colour starts at the seventh colour of the palette.
  return { name: '', icon: '✅', color: LIST_COLORS[6], frequency: { type: 'daily' }, goal: 1, unit: '', months: null, reminderTime: null };
}

/** A library preset in the form; the colour stays the form's default. */
export function draftFromPreset(preset: HabitPreset): HabitDraft {
  return { ...emptyDraft(), name: t(preset.name), icon: preset.icon, frequency: preset.frequency, goal: preset.goal, unit: preset.unit ? t(preset.unit) : '' };
}

export function draftFromHabit(habit: Habit): HabitDraft {
  const season = seasonOf(habit);
  return {
    name: habit.name,
    icon: habit.icon,
    color: habit.color,
    frequency: frequencyOf(habit),
    goal: habit.goal,
    unit: habit.unit ?? '',
    months: season ? [...season] : null,
    reminderTime: habit.reminderTime,
  };
}

/** The fields a habit stores. */
export type HabitFields = Omit<HabitInput, 'months'> & { unit: string | null; reminderTime: string | null; months?: number[] };

/** The fields to store: the unit only with a goal above 1 and some text, the season only when chosen. */
export function habitFields(draft: HabitDraft): HabitFields {
  const unit = draft.goal > 1 && draft.unit.trim() ? draft.unit.trim().slice(0, UNIT_MAX) : null;
  return {
    name: draft.name.trim().slice(0, NAME_MAX),
    icon: draft.icon,
    color: draft.color,
    frequency: { ...draft.frequency } as Habit['frequency'],
    goal: draft.goal,
    unit,
    reminderTime: draft.reminderTime,
    ...(draft.months && draft.months.length > 0 ? { months: [...draft.months] } : {}),
  };
}

/**
 * What an edit changed, as a patch: only these fields are written, so a field changed elsewhere
 * meanwhile (a rename synced from another device) is not put back to what the form was opened with.
 * A field that is gone (the season turned off) is undefined, which removes it from the record.
 */
export function changedHabitFields(before: HabitDraft, after: HabitDraft): Partial<HabitFields> {
  const was: Partial<HabitFields> = habitFields(before);
  const now: Partial<HabitFields> = habitFields(after);
  const patch: Record<string, unknown> = {};
  for (const key of new Set([...Object.keys(was), ...Object.keys(now)]) as Set<keyof HabitFields>) {
    if (JSON.stringify(was[key]) !== JSON.stringify(now[key])) patch[key] = now[key];
  }
  return patch as Partial<HabitFields>;
}

/** Toggles one chosen day or month, keeping at least one; "last" (−1) sorts after the numbers. */
export function toggled(values: readonly number[], value: number): number[] {
  if (values.includes(value)) return values.length > 1 ? values.filter((v) => v !== value) : [...values];
  return [...values, value].sort((a, b) => (a === -1 ? 1 : b === -1 ? -1 : a - b));
}
