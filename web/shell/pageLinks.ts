import type { ComponentType } from 'react';
import type { Goal, List, ReviewCard, Tag, Task } from '../model';
import type { AddTaskInput } from '../store';
import type { GoalsIntent } from './uiTypes';

/**
 * What one feature page offers another. Feature pages do not import each other: the page table
 * above them joins them with `setPageLinks` when it loads them. Until then each link does nothing.
 */
/** The rail's marks from the review pages: a weekly or monthly review waits; the year in review calls for a look. */
export interface RailMarks {
  readonly reviewDue: boolean;
  readonly yearNudge: boolean;
}

export const NO_RAIL_MARKS: RailMarks = { reviewDue: false, yearNudge: false };

export interface PageLinks {
  /** The tick-off chime (when the settings have it on). */
  playCompletionSound(): void;
  /** The focus timer takes the task and the focus page opens; with `start` the timer starts too. */
  focusOn(taskId: string, start: boolean): void;
  /** Today's habits on the Today list. */
  readonly TodayHabits: ComponentType;
  /** What the Today list shows of resolutions: the year-planning banner and the cards. */
  readonly TodayResolutions: ComponentType;
  /** A hook: how many habits the Today list shows as left (none: no strip). Set once, before any render. */
  useHabitsLeftToday(): number;
  /** How many habits are still to do on a day. */
  habitsLeftOn(date: string): Promise<number>;
  /** The import offer on the Today list (nothing when it is not offered). */
  readonly ImportCard: ComponentType;
  /** The import tiles of the settings' data page. */
  readonly ImportTiles: ComponentType;
  /** The tasks a pasted text adds to a list, and whether lines beyond the limit were left out. */
  pastedTasks(text: string, listId: string | null): Promise<{ inputs: AddTaskInput[]; cut: boolean; limit: number }>;
  /** AI agents are switched on: new tasks then share the agents' smaller daily allowance. */
  agentsOn(): boolean;
  /** The monthly note on the resolutions' pace (none: null), loading the pace engine when it is not in yet. */
  paceNote(now: number): Promise<{ title: string; body: string } | null>;
  /** The AI agents card of the settings' integrations page (nothing until the agents code is in). */
  readonly AgentsSettings: ComponentType;
  /** The countdown pills of a day view: those within the horizon in days, or on the one day given. */
  readonly TodayCountdowns: ComponentType<{ readonly horizon: number; readonly day?: string }>;
  /** The banner at the top of a bucket item's task list. */
  readonly BucketBanner: ComponentType<{ readonly list: List }>;
  /** The way back to the bucket list, shown in place of a bucket item's title. */
  readonly BucketBack: ComponentType;
  /** The backup rows of the settings' data page: export as JSON and restore. */
  readonly BackupRows: ComponentType;
  /** The review settings page. */
  readonly ReviewSettings: ComponentType;
  /** Sends the weekly and monthly review notices that are due through `ring`, loading the reviews when they are not in yet. */
  reviewNotices(now: number, ring: (title: string, body: string, tag: string) => void): Promise<void>;
  /** A hook: the rail's marks from the review pages. Set once, before any render. */
  useRailMarks(): RailMarks;
  /** The list menu's exports: the list as text on the clipboard, as a Markdown file, or printed; messages shown. */
  exportList(listId: string, kind: ListExportKind, choices: { readonly includeDone: boolean; readonly inPlace: boolean }): Promise<void>;
  /** Every task of these records saved as a CSV file where the user picks; a failure shows the export message. */
  exportTasksCsv(records: { readonly tasks: readonly Task[]; readonly lists: readonly List[]; readonly tags: readonly Tag[] }): Promise<void>;
  /** Today's page opened for printing; a failure shows nothing. */
  printToday(): Promise<void>;
  /** A ticked-off bucket item's postcard opened for printing; a failure shows the export message. */
  bucketPostcard(itemId: string): Promise<void>;
  /** Turns the mail waiting in the account's e-mail inbox into tasks. */
  pickupInbox(): Promise<unknown>;
  /** How many news items wait unread (a hook). */
  useUnreadNews(): number;
  /** Markdown drawn by the notes renderer, never inserted as markup (the news cards' bodies). */
  readonly NotesText: ComponentType<{ readonly source: string }>;
  /** The app icon choices of the appearance settings. */
  readonly AppIconPicker: ComponentType;
  /** The picture Today shows when everything for the day is done, with the number done today. */
  readonly DonePicture: ComponentType<{ readonly doneCount: number }>;
  /** The settings page of the level and the achievements. */
  readonly AchievementsPage: ComponentType;
  /** The level badge of the account page. */
  readonly AccountBadges: ComponentType;
  /** A review's share picture in its dialog, with its save button; `onClose` when the dialog closes. */
  readonly ReviewShareCard: ComponentType<{ readonly card: ReviewCard; readonly fileName: string; readonly title: string; readonly onClose: () => void }>;
  /** Opens the celebration of a finished resolution or ticked-off bucket-list item again. */
  showCelebration(kind: 'goal' | 'bucket', id: string): void;
  /** The resolutions finished in a year, newest first, with when and the amount and timing as the celebration words them. */
  finishedInYear(year: number): Promise<readonly { readonly goal: Goal; readonly at: number; readonly line: string }[]>;
  /** The share picture of a finished resolution or ticked-off bucket-list item, in its dialog. */
  readonly CelebrationShare: ComponentType<{ readonly kind: 'goal' | 'bucket'; readonly id: string; readonly onClose: () => void }>;
  /** Last year's unfinished resolutions that could be taken into `year`, each with "Go again" (nothing when there are none). */
  readonly CarryOverList: ComponentType<{ readonly year: number; readonly now: number; readonly onAgain: (draft: NonNullable<GoalsIntent['draft']>) => void }>;
  /** Runs the action shortly after the celebration of that resolution has closed (the last one asked for wins). */
  afterCelebration(goalId: string, action: () => void): void;
}

export type ListExportKind = 'copy' | 'markdown' | 'pdf';

const unlinked: PageLinks = {
  playCompletionSound: () => undefined,
  focusOn: () => undefined,
  TodayHabits: () => null,
  TodayResolutions: () => null,
  useHabitsLeftToday: () => 0,
  habitsLeftOn: () => Promise.resolve(0),
  ImportCard: () => null,
  ImportTiles: () => null,
  pastedTasks: () => Promise.resolve({ inputs: [], cut: false, limit: 0 }),
  agentsOn: () => false,
  paceNote: () => Promise.resolve(null),
  AgentsSettings: () => null,
  TodayCountdowns: () => null,
  BucketBanner: () => null,
  BucketBack: () => null,
  BackupRows: () => null,
  ReviewSettings: () => null,
  reviewNotices: () => Promise.resolve(),
  useRailMarks: () => NO_RAIL_MARKS,
  exportList: () => Promise.resolve(),
  exportTasksCsv: () => Promise.resolve(),
  printToday: () => Promise.resolve(),
  bucketPostcard: () => Promise.resolve(),
  pickupInbox: () => Promise.resolve(),
  useUnreadNews: () => 0,
  NotesText: () => null,
  AppIconPicker: () => null,
  DonePicture: () => null,
  AchievementsPage: () => null,
  AccountBadges: () => null,
  ReviewShareCard: () => null,
  showCelebration: () => undefined,
  finishedInYear: () => Promise.resolve([]),
  CelebrationShare: () => null,
  afterCelebration: () => undefined,
  CarryOverList: () => null,
};

let current: PageLinks = unlinked;

export function pageLinks(): PageLinks {
  return current;
}

export function setPageLinks(links: Partial<PageLinks>): void {
  current = { ...current, ...links };
}
