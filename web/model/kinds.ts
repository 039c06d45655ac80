import type { Activity, CalendarMirror, Comment, Countdown, DayNote, FocusSession, Goal, Habit, HabitLog, List, Tag, Task } from './records';
import type { Settings } from './settings';

/** Every synced kind, in the order of every change set, snapshot and sync exchange. */
export const CHANGE_KINDS = ['tasks', 'lists', 'tags', 'habits', 'habitLogs', 'countdowns', 'focusSessions', 'settings', 'goals', 'comments', 'activity', 'calendarMirrors', 'dayNotes'] as const;

export type ChangeKind = (typeof CHANGE_KINDS)[number];

/** The record type stored under each kind. */
export interface EntityOfKind {
  tasks: Task;
  lists: List;
  tags: Tag;
  habits: Habit;
  habitLogs: HabitLog;
  countdowns: Countdown;
  focusSessions: FocusSession;
  settings: Settings;
  goals: Goal;
  comments: Comment;
  activity: Activity;
  calendarMirrors: CalendarMirror;
  dayNotes: DayNote;
}

export type ChangeSet = { [K in ChangeKind]: EntityOfKind[K][] };

/** What a service that predates day notes knows. */
export const KINDS_BEFORE_1_4_2: readonly ChangeKind[] = CHANGE_KINDS.filter((k) => k !== 'dayNotes');

/** Kinds that can belong to a shared list and carry `shareId`. */
export const SHARE_KINDS: readonly ChangeKind[] = ['lists', 'tasks', 'comments', 'activity'];

/** Kinds that exist only inside shared lists. */
export const SHARE_ONLY_KINDS: readonly ChangeKind[] = ['comments', 'activity'];

export const USER_KINDS: readonly ChangeKind[] = CHANGE_KINDS.filter((k) => k !== 'comments' && k !== 'activity');

export function isChangeKind(value: unknown): value is ChangeKind {
  return typeof value === 'string' && (CHANGE_KINDS as readonly string[]).includes(value);
}

/** A fresh change set: one empty array under each kind. */
export function emptyChanges(): ChangeSet {
  return {
    tasks: [],
    lists: [],
    tags: [],
    habits: [],
    habitLogs: [],
    countdowns: [],
    focusSessions: [],
    settings: [],
    goals: [],
    comments: [],
    activity: [],
    calendarMirrors: [],
    dayNotes: [],
  };
}
