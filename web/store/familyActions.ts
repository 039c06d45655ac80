// Record families whose meaning belongs to other subsystems (habits, countdowns,
// focus time, comments and share events, calendar mirrors, attachments, restore).
// Here are their plain store effects; rules of their own subsystems come in
// through the collaborators.
import type {
  Attachment,
  CalendarMirror,
  ChangeKind,
  Comment,
  Countdown,
  Entity,
  EntityOfKind,
  FocusSession,
  Habit,
  HabitFrequency,
  HabitLog,
  ListFolder,
  SavedFilter,
} from '../model';
import { ATTACHMENTS_PER_TASK, CHANGE_KINDS, DAY_PATTERN, PALETTE_OFFSET, newId, paletteColor } from '../model';
import { FILE_DELETE_GRACE_MS, enqueueFileOpsTx } from './binActions';
import { collaborators } from './collaborators';
import { run, type Ctx } from './context';
import { updateSettingsTx } from './settingsActions';
import { addWorkedTimeTx } from './subtaskActions';
import { writeTask } from './taskActions';
import type { Tx } from './tx';

const MINUTE_MS = 60_000;
const ACTIVITY_DETAIL_MAX = 140;

export interface HabitInput {
  name: string;
  icon?: string;
  color?: string;
  frequency?: HabitFrequency;
  goal?: number;
  unit?: string | null;
  reminderTime?: string | null;
  months?: readonly number[];
}

export interface CountdownInput {
  title: string;
  date: string;
  icon?: string;
  color?: string;
  yearly?: boolean;
  notes?: string;
}

export type FocusSessionInput = Pick<FocusSession, 'taskId' | 'kind' | 'startedAt' | 'endedAt' | 'plannedMinutes' | 'completed'>;

export interface ShareEventEntry {
  id?: string;
  title?: string;
  detail?: string | null;
  at?: number;
}

/** What a restore writes: records per kind and, maybe, new folders and filters. */
export interface RestoreRows {
  rows: Partial<{ [K in ChangeKind]: readonly EntityOfKind[K][] }>;
  settingsPatch: { listFolders: ListFolder[]; savedFilters: SavedFilter[] } | null;
}

function liveCount(map: ReadonlyMap<string, Entity>): number {
  let n = 0;
  for (const r of map.values()) if (!r.deleted) n += 1;
  return n;
}

function wholeAtLeast(value: unknown, min: number, fallback: number): number {
  return typeof value === 'number' && Number.isFinite(value) ? Math.max(min, Math.round(value)) : fallback;
}

/** A patch laid over a record: undefined values remove keys, the id stays. */
function patched<T extends Entity>(tx: Tx, record: T, patch: Partial<T>): T {
  const next = { ...record } as Record<string, unknown>;
  for (const [k, v] of Object.entries(patch)) {
    if (k === 'id' || k === 'createdAt') continue;
    if (v === undefined) delete next[k];
    else next[k] = v;
  }
  return tx.touch(next as T, {});
}

/** The log that counts for a habit's day: live ones first, then the one updated last. */
function habitLogOf(tx: Tx, habitId: string, date: string): HabitLog | undefined {
  let best: HabitLog | undefined;
  for (const log of tx.map('habitLogs').values()) {
    if (log.habitId !== habitId || log.date !== date) continue;
    if (!best || (best.deleted && !log.deleted) || (best.deleted === log.deleted && log.updatedAt > best.updatedAt)) best = log;
  }
  return best;
}

function setHabitLogTx(tx: Tx, habitId: string, date: string, count: number, options: { note?: string; skipped?: boolean } = {}): void {
  const habit = tx.live('habits', habitId);
  if (!habit || !DAY_PATTERN.test(date) || !Number.isFinite(count)) return;
  const found = habitLogOf(tx, habitId, date);
  const log: HabitLog = found
    ? { ...found, deleted: false, updatedAt: tx.stamp }
    : { id: newId(), habitId, date, count: 0, note: '', createdAt: tx.stamp, updatedAt: tx.stamp, deleted: false };
  log.count = Math.max(0, Math.round(count));
  if (options.note !== undefined) log.note = options.note;
  if (options.skipped === true && log.count === 0) log.skipped = true;
  else delete log.skipped;
  tx.write('habitLogs', log);
}

/** Midpoint placement before a neighbour (or at the end), as for tasks. */
function midpointOrder(sorted: readonly { sortOrder: number }[], at: number): number | null {
  const prev = sorted[at - 1];
  const next = sorted[at];
  if (prev && next) {
    const mid = (prev.sortOrder + next.sortOrder) / 2;
    return mid > prev.sortOrder && mid < next.sortOrder ? mid : null;
  }
  if (next) return next.sortOrder - 1;
  if (prev) return prev.sortOrder + 1;
  return 1;
}

function reorderByMidpoint<K extends 'habits' | 'countdowns'>(
  tx: Tx,
  kind: K,
  peers: EntityOfKind[K][],
  item: EntityOfKind[K],
  beforeId: string | null,
): void {
  const others = peers.filter((p) => p.id !== item.id);
  const at = beforeId === null ? others.length : others.findIndex((p) => p.id === beforeId);
  if (at < 0) return;
  const order = midpointOrder(others, at);
  if (order !== null) {
    tx.write(kind, tx.touch(item, { sortOrder: order } as Partial<EntityOfKind[K]>));
    return;
  }
  const ordered = [...others.slice(0, at), item, ...others.slice(at)];
  ordered.forEach((p, i) => {
    if (p.sortOrder !== (i + 1) * 100) tx.write(kind, tx.touch(p, { sortOrder: (i + 1) * 100 } as Partial<EntityOfKind[K]>));
  });
}

function bySortOrder(a: { sortOrder: number; createdAt: number; id: string }, b: { sortOrder: number; createdAt: number; id: string }): number {
  return a.sortOrder - b.sortOrder || a.createdAt - b.createdAt || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);
}

export function familyActions(ctx: Ctx) {
  return {
    addHabit(input: HabitInput): Habit | null {
      return run(ctx, (tx) => {
        const name = String(input.name ?? '').trim();
        if (!name) return null;
        const habits = tx.map('habits');
        const habit: Habit = {
          id: newId(),
          name,
          icon: input.icon || '✅',
          color: input.color || paletteColor(liveCount(habits), PALETTE_OFFSET.habits),
          frequency: input.frequency ?? { type: 'daily' },
          goal: wholeAtLeast(input.goal, 1, 1),
          unit: input.unit ?? null,
          reminderTime: input.reminderTime ?? null,
          archived: false,
          sortOrder: liveCount(habits) + 1,
          createdAt: tx.stamp,
          updatedAt: tx.stamp,
          deleted: false,
        };
        if (input.months) {
          habit.months = [...new Set(input.months.filter((m) => Number.isInteger(m) && m >= 1 && m <= 12))].sort((a, b) => a - b);
        }
        tx.write('habits', habit);
        return habit;
      });
    },
    updateHabit(id: string, patch: Partial<Omit<Habit, 'id' | 'createdAt' | 'updatedAt' | 'deleted'>>): void {
      run(ctx, (tx) => {
        const habit = tx.live('habits', id);
        if (!habit) return;
        const clean = { ...patch };
        if (clean.name !== undefined) {
          clean.name = String(clean.name).trim();
          if (!clean.name) delete clean.name;
        }
        if (clean.goal !== undefined) clean.goal = wholeAtLeast(clean.goal, 1, habit.goal);
        tx.write('habits', patched(tx, habit, clean));
      });
    },
    /** Deletes a habit together with its logs. */
    deleteHabit(id: string): void {
      run(ctx, (tx) => {
        const habit = tx.live('habits', id);
        if (!habit) return;
        tx.write('habits', tx.touch(habit, { deleted: true }));
        for (const log of [...tx.map('habitLogs').values()]) {
          if (log.habitId === id && !log.deleted) tx.write('habitLogs', tx.touch(log, { deleted: true }));
        }
      });
    },
    setHabitCount(id: string, date: string, count: number, note?: string): void {
      run(ctx, (tx) => setHabitLogTx(tx, id, date, count, note === undefined ? {} : { note }));
    },
    /** A tap on a day: on to the next count, and back to 0 once the goal is reached. */
    cycleHabit(id: string, date: string): void {
      run(ctx, (tx) => {
        const habit = tx.live('habits', id);
        if (!habit) return;
        const log = habitLogOf(tx, id, date);
        const count = log && !log.deleted ? log.count : 0;
        const next = count >= habit.goal ? 0 : habit.goal === 1 ? 1 : count + 1;
        setHabitLogTx(tx, id, date, next);
      });
    },
    skipHabit(id: string, date: string, skip: boolean): void {
      run(ctx, (tx) => {
        const log = habitLogOf(tx, id, date);
        if (skip) setHabitLogTx(tx, id, date, 0, { skipped: true });
        else if (log && !log.deleted && log.skipped) setHabitLogTx(tx, id, date, log.count);
      });
    },
    reorderHabit(id: string, beforeId: string | null): void {
      run(ctx, (tx) => {
        const habit = tx.live('habits', id);
        if (!habit) return;
        const peers = [...tx.map('habits').values()].filter((h) => !h.deleted && h.archived === habit.archived).sort(bySortOrder);
        reorderByMidpoint(tx, 'habits', peers, habit, beforeId);
      });
    },

    addCountdown(input: CountdownInput): Countdown | null {
      return run(ctx, (tx) => {
        const title = String(input.title ?? '').trim();
        if (!title || !DAY_PATTERN.test(input.date)) return null;
        const countdowns = tx.map('countdowns');
        let max = 0;
        for (const c of countdowns.values()) if (!c.deleted) max = Math.max(max, c.sortOrder);
        const countdown: Countdown = {
          id: newId(),
          title,
          date: input.date,
          icon: input.icon || '📅',
          color: input.color || paletteColor(liveCount(countdowns), PALETTE_OFFSET.countdowns),
          yearly: input.yearly === true,
          notes: input.notes ?? '',
          sortOrder: max + 1,
          createdAt: tx.stamp,
          updatedAt: tx.stamp,
          deleted: false,
        };
        tx.write('countdowns', countdown);
        return countdown;
      });
    },
    updateCountdown(id: string, patch: Partial<Omit<Countdown, 'id' | 'createdAt' | 'updatedAt' | 'deleted'>>): void {
      run(ctx, (tx) => {
        const countdown = tx.live('countdowns', id);
        if (countdown) tx.write('countdowns', patched(tx, countdown, patch as Partial<Countdown>));
      });
    },
    deleteCountdown(id: string): void {
      run(ctx, (tx) => {
        const countdown = tx.live('countdowns', id);
        if (countdown) tx.write('countdowns', tx.touch(countdown, { deleted: true }));
      });
    },
    /** Places a countdown by hand: the shown order is kept first, then the midpoint rule applies. */
    reorderCountdown(id: string, beforeId: string | null): void {
      run(ctx, (tx) => {
        if (!tx.live('countdowns', id)) return;
        const live = [...tx.map('countdowns').values()].filter((c) => !c.deleted);
        const shown = collaborators().shownCountdowns(live, tx.stamp);
        const increasing = shown.every((c, i) => i === 0 || c.sortOrder > shown[i - 1]!.sortOrder);
        if (!increasing) {
          shown.forEach((c, i) => {
            if (c.sortOrder !== (i + 1) * 100) tx.write('countdowns', tx.touch(c, { sortOrder: (i + 1) * 100 }));
          });
        }
        updateSettingsTx(tx, { countdownOrder: 'manual' });
        const peers = shown.map((c) => tx.get('countdowns', c.id)!);
        reorderByMidpoint(tx, 'countdowns', peers, tx.get('countdowns', id)!, beforeId);
      });
    },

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

    addComment(taskId: string, body: string): Comment | null {
      return run(ctx, (tx) => {
        const task = tx.live('tasks', taskId);
        const me = tx.field('currentUserId');
        const text = String(body ?? '').trim();
        if (!task || !task.shareId || !me || !text || tx.isViewer(task.shareId)) return null;
        const comment: Comment = {
          id: newId(),
          taskId,
          shareId: task.shareId,
          authorId: me,
          body: text,
          editedAt: null,
          createdAt: tx.stamp,
          updatedAt: tx.stamp,
          deleted: false,
        };
        if (!tx.write('comments', comment)) return null;
        const firstLine = text.split('\n')[0]!.slice(0, ACTIVITY_DETAIL_MAX);
        tx.logActivity(task.shareId, 'comment.added', { taskId, title: task.title, detail: firstLine });
        return comment;
      });
    },
    updateComment(id: string, body: string): void {
      run(ctx, (tx) => {
        const comment = tx.live('comments', id);
        const text = String(body ?? '').trim();
        if (!comment || comment.authorId !== tx.field('currentUserId') || !text || text === comment.body) return;
        tx.write('comments', tx.touch(comment, { body: text, editedAt: tx.stamp }));
      });
    },
    /** The author, or the owner of the share, may delete a comment. */
    deleteComment(id: string): void {
      run(ctx, (tx) => {
        const comment = tx.live('comments', id);
        const me = tx.field('currentUserId');
        if (!comment || !me) return;
        if (comment.authorId !== me && tx.roleOf(comment.shareId) !== 'owner') return;
        tx.write('comments', tx.touch(comment, { deleted: true }));
      });
    },
    /** A member or list event in a share's activity; an entry with a given id is written once. */
    logShareEvent(shareId: string, kind: EntityOfKind['activity']['kind'], entry: ShareEventEntry = {}): void {
      run(ctx, (tx) => {
        if (entry.id && tx.get('activity', entry.id)) return;
        tx.logActivity(shareId, kind, {
          title: entry.title ?? '',
          detail: entry.detail ?? null,
          ...(entry.id ? { id: entry.id } : {}),
          ...(entry.at !== undefined ? { at: entry.at } : {}),
        });
      });
    },

    addAttachment(taskId: string, attachment: Attachment): boolean {
      return run(ctx, (tx) => {
        const task = tx.live('tasks', taskId);
        const files = task?.attachments ?? [];
        if (!task || files.length >= ATTACHMENTS_PER_TASK || files.some((a) => a.id === attachment.id)) return false;
        const me = tx.field('currentUserId');
        const added: Attachment = { ...attachment };
        if (task.shareId && me) added.addedBy = me;
        else delete added.addedBy;
        return writeTask(tx, tx.touch(task, { attachments: [...files, added] }));
      });
    },
    /** Takes a file off a task; the file itself is deleted after a grace period. */
    removeAttachment(taskId: string, attachmentId: string): Attachment | null {
      return run(ctx, (tx) => {
        const task = tx.live('tasks', taskId);
        const removed = task?.attachments?.find((a) => a.id === attachmentId);
        if (!task || !removed) return null;
        const next = tx.touch(task, {});
        const rest = (task.attachments ?? []).filter((a) => a.id !== attachmentId);
        if (rest.length > 0) next.attachments = rest;
        else delete next.attachments;
        if (!writeTask(tx, next)) return null;
        enqueueFileOpsTx(tx, [removed.id], 'delete', tx.stamp + FILE_DELETE_GRACE_MS);
        return removed;
      });
    },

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

    /** Writes restored records kind by kind, each kind in one state change; the number written. */
    applyRestore(plan: RestoreRows): number {
      let written = 0;
      for (const kind of CHANGE_KINDS) {
        const rows = plan.rows[kind] as readonly Entity[] | undefined;
        if (!rows || rows.length === 0) continue;
        run(ctx, (tx) => {
          const imported = kind === 'tasks' ? new Map(tx.field('imported')) : null;
          for (const row of rows) {
            if (!tx.write(kind, row as never)) continue;
            written += 1;
            imported?.set(row.id, true);
          }
          if (imported && imported.size !== tx.field('imported').size) tx.setField('imported', imported);
        });
      }
      if (plan.settingsPatch) {
        const patch = plan.settingsPatch;
        run(ctx, (tx) => updateSettingsTx(tx, { listFolders: patch.listFolders, savedFilters: patch.savedFilters }));
        written += 1;
      }
      return written;
    },
  };
}
