// Records for the review and statistics tests, built from local days and times so that every
// zone reads the same story.
import { SETTINGS_ID, defaultSettings, type DayNote, type FocusSession, type Goal, type Habit, type HabitLog, type List, type Settings, type Task } from '../../web/model';
import type { ReviewState } from '../../web/review';
import { atTime } from '../../web/review';
import { task as taskRecord } from '../../web/model/views.cases';

/** A local day at "HH:MM". */
export function at(day: string, time = '12:00'): number {
  return atTime(day, Number(time.slice(0, 2)), Number(time.slice(3, 5)));
}

let next = 0;
const id = (prefix: string) => `${prefix}${String(++next).padStart(6, '0')}`;

export function task(title: string, patch: Partial<Task> = {}): Task {
  const created = patch.createdAt ?? at('2026-01-05');
  const taskId = id('t');
  return taskRecord(taskId, { createdAt: created, updatedAt: created, title, sortOrder: next, ...patch });
}

export function done(title: string, day: string, patch: Partial<Task> = {}): Task {
  return task(title, { status: 'done', completedAt: at(day, '15:00'), ...patch });
}

export function list(name: string, patch: Partial<List> = {}): List {
  return { id: id('l'), name, color: '#3b82f6', icon: null, sortOrder: next, archived: false, createdAt: at('2026-01-01'), updatedAt: at('2026-01-01'), deleted: false, ...patch };
}

export function habit(name: string, patch: Partial<Habit> = {}): Habit {
  return {
    id: id('h'),
    name,
    icon: '💧',
    color: '#0ea5e9',
    frequency: { type: 'daily' },
    goal: 1,
    unit: null,
    reminderTime: null,
    archived: false,
    sortOrder: next,
    createdAt: at('2026-01-01'),
    updatedAt: at('2026-01-01'),
    deleted: false,
    ...patch,
  };
}

export function habitLog(of: Habit, day: string, count = 1): HabitLog {
  return { id: id('g'), habitId: of.id, date: day, count, note: '', createdAt: at(day), updatedAt: at(day), deleted: false };
}

export function focus(day: string, minutes: number, patch: Partial<FocusSession> = {}): FocusSession {
  const start = at(day, '10:00');
  return {
    id: id('f'),
    taskId: null,
    kind: 'focus',
    startedAt: start,
    endedAt: start + minutes * 60_000,
    plannedMinutes: minutes,
    completed: true,
    createdAt: start,
    updatedAt: start,
    deleted: false,
    ...patch,
  };
}

/** A resolution of one step to reach, over the year. */
export function goal(title: string, patch: Partial<Goal> = {}): Goal {
  const made = at('2026-01-02');
  return {
    id: id('o'),
    title,
    unit: 'runs',
    target: 1,
    startValue: 0,
    perWeek: 1,
    weekday: 0,
    milestoneTitle: title,
    startDate: '2026-01-01',
    endDate: '2026-12-31',
    icon: '🏃',
    color: '#3b82f6',
    notes: '',
    active: true,
    archived: false,
    createdAt: made,
    updatedAt: made,
    deleted: false,
    ...patch,
  };
}

export function note(day: string, text: string): DayNote {
  return { id: id('n'), date: day, text, createdAt: at(day), updatedAt: at(day), deleted: false };
}

const byId = <T extends { id: string }>(records: readonly T[]) => new Map(records.map((r) => [r.id, r]));

export interface Records {
  tasks?: readonly Task[];
  lists?: readonly List[];
  habits?: readonly Habit[];
  habitLogs?: readonly HabitLog[];
  focusSessions?: readonly FocusSession[];
  goals?: readonly Goal[];
  dayNotes?: readonly DayNote[];
  settings?: Partial<Settings>;
}

export function stateOf(records: Records): ReviewState {
  return {
    tasks: byId(records.tasks ?? []),
    lists: byId(records.lists ?? []),
    habits: byId(records.habits ?? []),
    habitLogs: byId(records.habitLogs ?? []),
    focusSessions: byId(records.focusSessions ?? []),
    countdowns: new Map(),
    goals: byId(records.goals ?? []),
    dayNotes: byId(records.dayNotes ?? []),
    settings: new Map([[SETTINGS_ID, { ...defaultSettings(at('2026-01-01')), createdAt: at('2026-01-01'), ...records.settings }]]),
  };
}
