// Shapes of the synced records. Every record is plain JSON: no dates, maps or
// class instances, and an absent optional field is a missing key.

/** Fields every synced record carries. */
export interface Entity {
  id: string;
  createdAt: number;
  updatedAt: number;
  /** Tombstone: readers treat a deleted record as absent. */
  deleted: boolean;
}

/** A day, an optional time and optionally the zone the time is fixed in. */
export interface Due {
  date: string;
  time: string | null;
  tz?: string;
}

export type RecurrenceFreq = 'daily' | 'weekdays' | 'weekly' | 'monthly' | 'yearly';
export type NthWeek = 1 | 2 | 3 | 4 | -1;

export interface NthWeekday {
  nth: NthWeek;
  weekday: number;
}

export interface Recurrence {
  freq: RecurrenceFreq;
  interval: number;
  byWeekday?: number[];
  byNthWeekday?: NthWeekday;
  byMonthDay?: number;
  until?: string | null;
  except?: string[];
}

export interface Subtask {
  id: string;
  title: string;
  done: boolean;
}

export interface Attachment {
  id: string;
  key: string;
  name: string;
  size: number;
  type: string;
  addedAt: number;
  addedBy?: string;
}

export interface PlannedSession {
  id: string;
  date: string;
  time: string;
  minutes: number;
  tz?: string;
}

export interface ProgressEntry {
  id: string;
  date: string;
  amount: number;
}

export type TaskStatus = 'open' | 'done';
export type Priority = 0 | 1 | 2 | 3;

export interface Task extends Entity {
  listId: string | null;
  shareId: string | null;
  assigneeId: string | null;
  createdBy?: string;
  updatedBy?: string;
  title: string;
  notes: string;
  status: TaskStatus;
  priority: Priority;
  due: Due | null;
  recurrence: Recurrence | null;
  reminderMinutes: number | null;
  reminders: number[];
  durationMinutes: number | null;
  tags: string[];
  subtasks: Subtask[];
  deadline: Due | null;
  postponeCount: number;
  target: number | null;
  targetUnit: string | null;
  progress: number | null;
  targetStep: number | null;
  sortOrder: number;
  sectionId?: string;
  completedAt: number | null;
  startDate?: string | null;
  someday?: boolean;
  afterId?: string;
  seriesId?: string;
  rolledAt?: number;
  importedDone?: boolean;
  binnedAt?: number | null;
  attachments?: Attachment[];
  sessions?: PlannedSession[];
  progressLog?: ProgressEntry[];
  goalId?: string | null;
  goalAmount?: number | null;
  goalUpTo?: number | null;
  goalWeek?: string | null;
  keepReminding?: boolean;
  repeatOfferDeclined?: string;
}

export interface Section {
  id: string;
  name: string;
  sortOrder: number;
}

export type ListSortMode = 'smart' | 'date' | 'alpha' | 'newest' | 'oldest' | 'manual';

export interface List extends Entity {
  name: string;
  color: string;
  icon: string | null;
  sortOrder: number;
  archived: boolean;
  deviceOnly?: boolean;
  shareId?: string;
  sections?: Section[];
  sortMode?: ListSortMode;
  view?: 'list' | 'board';
  showDone?: boolean;
  lock?: unknown;
  lockShowsNames?: boolean;
  bucket?: boolean;
  bucketNote?: string;
  bucketPhoto?: unknown;
  bucketDoneAt?: number | null;
  bucketMemory?: string;
  bucketCelebratedAt?: number | null;
}

export interface Tag extends Entity {
  name: string;
  color: string;
  sortOrder?: number;
}

export interface Comment extends Entity {
  taskId: string;
  shareId: string;
  authorId: string;
  body: string;
  editedAt: number | null;
}

export type ActivityKind =
  | 'task.added'
  | 'task.moved_in'
  | 'task.completed'
  | 'task.reopened'
  | 'task.deleted'
  | 'task.assigned'
  | 'task.edited'
  | 'comment.added'
  | 'list.renamed'
  | 'member.invited'
  | 'member.joined'
  | 'member.left'
  | 'member.removed'
  | 'member.role';

export interface Activity extends Entity {
  shareId: string;
  taskId: string | null;
  actorId: string;
  kind: ActivityKind;
  title: string;
  fields: string[];
  detail: string | null;
}

export interface DayNote extends Entity {
  date: string;
  text: string;
}

export interface HabitFrequency {
  type: string;
  [key: string]: unknown;
}

export interface Habit extends Entity {
  name: string;
  icon: string;
  color: string;
  frequency: HabitFrequency;
  goal: number;
  unit: string | null;
  reminderTime: string | null;
  months?: number[];
  archived: boolean;
  sortOrder: number;
}

export interface HabitLog extends Entity {
  habitId: string;
  date: string;
  count: number;
  note: string;
  skipped?: boolean;
}

export interface Countdown extends Entity {
  title: string;
  date: string;
  icon: string;
  color: string;
  yearly: boolean;
  notes: string;
  sortOrder: number;
  [key: string]: unknown;
}

export interface FocusSession extends Entity {
  taskId: string | null;
  kind: string;
  startedAt: number;
  endedAt: number;
  plannedMinutes: number;
  completed: boolean;
}

export interface GoalStep {
  id: string;
  title: string;
  [key: string]: unknown;
}

export interface Goal extends Entity {
  title: string;
  unit: string;
  target: number;
  startValue: number;
  perWeek: number;
  every?: string;
  weekday: number;
  milestoneTitle: string;
  startDate: string;
  endDate: string;
  icon: string;
  color: string;
  notes: string;
  active: boolean;
  showAllWeek?: boolean;
  bucketId?: string;
  kind?: 'done';
  steps?: GoalStep[];
  checkIn?: boolean;
  archived: boolean;
  closedMilestones?: unknown;
  replannedFrom?: unknown;
  progressLog?: ProgressEntry[];
  sortOrder?: number;
  /** When its finish was celebrated on some device; a synced mark so no other device celebrates it again. */
  celebratedAt?: number | null;
  /** The person's line about finishing it. */
  finishNote?: string | null;
  [key: string]: unknown;
}

/** Written whole by the calendar mirror code; its inner shape belongs there. */
export interface CalendarMirror extends Entity {
  [key: string]: unknown;
}

export interface AwayPeriod {
  id: string;
  from: string;
  to: string;
  moved: boolean;
  createdAt: number;
}
