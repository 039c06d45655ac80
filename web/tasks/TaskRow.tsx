import { Check, FileText, Lock, MessageSquare, Paperclip, Timer } from 'lucide-react';
import { memo, type KeyboardEvent, type MouseEvent } from 'react';
import { openExternal } from '../desktop';
import { t } from '../i18n';
import {
  blockerOf,
  deadlinePace,
  deadlinePaceOn,
  deadlineState,
  describeDaysLeft,
  describeDeadlinePace,
  describeLater,
  formatDateShort,
  formatDue,
  formatTime,
  formatTimeRange,
  nextSession,
  sessionOn,
  notesPreview,
  plannedAfterDeadline,
  PRIORITY_COLOR,
  SETTINGS_ID,
  taskProgress,
  titleParts,
  todayStr,
  type Task,
} from '../model';
import { uiStore, useUi } from '../shell';
import { store, useVesk } from '../store';
import type { DragHandlers } from '../ui';
import { DueButton } from './DueButton';
import { playCompletionSound } from './focusPageLinks';
import { commentsByTask, focusMinutesByTask } from './rowFacts';
import { blockedBySubtasks, useTick } from './tick';
import { roleFor } from './taskMenuItems';
import { openTaskMenu } from './taskMenuState';

export interface TaskRowProps {
  readonly task: Task;
  readonly now: number;
  /** Name the task's list on the row, when the view mixes lists. */
  readonly showList?: boolean;
  /**
   * The drawn ids of the row's group, the range a shift-click selects from: read at the click, so
   * rows that stay need not be drawn again when others come into the group.
   */
  readonly siblings?: { readonly current: readonly string[] };
  /** The list shows done tasks, so a ticked row stays where it is. */
  readonly keepsDone?: boolean;
  /** The day the surrounding group stands for; a due on it shows only its time. */
  readonly dayShown?: string | null;
  /** Pointer handlers of the page's drag engine. */
  readonly dragHandlers?: DragHandlers | undefined;
}

function onRowClick(event: MouseEvent, task: Task, siblingIds: readonly string[] | undefined): void {
  const ui = uiStore.getState();
  // The row's group, else the drawn rows of the page, in order, are the range a shift-click selects from.
  if (event.shiftKey) ui.selectRange(task.id, siblingIds ?? ui.selectable);
  else if (event.ctrlKey || event.metaKey) ui.toggleSelected(task.id);
  else {
    ui.clearSelected();
    ui.selectTask(ui.selectedTaskId === task.id ? null : task.id);
  }
}

/**
 * A press that picks rows (with Shift, Ctrl or Cmd) would otherwise start or stretch a text
 * selection across the rows it passes; the row takes the focus itself instead.
 */
function onRowMouseDown(event: MouseEvent<HTMLLIElement>): void {
  if (event.button !== 0 || !(event.shiftKey || event.ctrlKey || event.metaKey)) return;
  if (event.target instanceof Element && event.target.closest('input, textarea, [contenteditable="true"]')) return;
  event.preventDefault();
  event.currentTarget.focus({ preventScroll: true });
}

function onRowKey(event: KeyboardEvent<HTMLLIElement>, task: Task): void {
  if (event.target !== event.currentTarget) return;
  if (event.key === 'Enter') uiStore.getState().selectTask(task.id);
  else if (event.key === 'ContextMenu' || (event.shiftKey && event.key === 'F10')) {
    event.preventDefault();
    const at = event.currentTarget.getBoundingClientRect();
    openTaskMenu(task.id, at.left + 24, at.bottom);
  }
}

/** The title as text and links; a link opens outside the program and leaves the row alone. */
function Title({ title }: { title: string }) {
  if (!title) return <span className="task-row__untitled">{t('taskRow.untitled')}</span>;
  return (
    <>
      {titleParts(title).map((part, i) =>
        part.href === undefined ? (
          <span key={i}>{part.text}</span>
        ) : (
          <a
            key={i}
            href={part.href}
            className="task-row__link"
            onClick={(e) => {
              e.preventDefault();
              e.stopPropagation();
              void openExternal(part.href!, 'url');
            }}
          >
            {part.text}
          </a>
        ),
      )}
    </>
  );
}

function DeadlinePill({ task, now, paceOn }: { task: Task; now: number; paceOn: boolean }) {
  const state = deadlineState(task, now);
  if (state === 'none' || !task.deadline) return null;
  const pace = paceOn ? deadlinePace(task, now) : null;
  const plannedAfter = paceOn && plannedAfterDeadline(task);
  const late = pace !== null && typeof pace.lateBy === 'number' && pace.lateBy > 0;
  const cls = plannedAfter ? 'overdue' : late && state === 'upcoming' ? 'soon' : state;
  const due = formatDue(task.deadline, { now });
  const text = pace ? describeDaysLeft(pace.daysLeft) : due;
  return (
    <span
      className={`task-row__deadline task-row__deadline--${cls}`}
      title={[t('common.deadline', { due }), plannedAfter && t('review.plannedAfterIt'), pace && describeDeadlinePace(pace)].filter(Boolean).join(' · ')}
    >
      {text}
    </span>
  );
}

/** Today's planned session as its time span, else the next one's day and time. */
function SessionPill({ task, now, today }: { task: Task; now: number; today: string }) {
  if (task.status !== 'open' || !task.sessions?.length) return null;
  const current = sessionOn(task, today);
  if (current) {
    const range = formatTimeRange(current.time, current.minutes);
    return (
      <span className="task-row__pill" title={t('taskRow.session', { range })}>
        {range}
      </span>
    );
  }
  const next = nextSession(task, now);
  if (!next) return null;
  const when = `${formatDateShort(next.date, now)} ${formatTime(next.time)}`;
  return (
    <span className="task-row__pill" title={t('taskRow.nextSession', { when })}>
      {when}
    </span>
  );
}

/** Minutes focused on the task against its estimate. */
function FocusPill({ minutes, estimate }: { minutes: number; estimate: number | null }) {
  if (minutes <= 0) return null;
  const over = estimate !== null && minutes > estimate;
  const title = estimate !== null ? t('taskRow.focusedOf', { minutes, minutes2: estimate }) : t('taskRow.focused', { minutes });
  return (
    <span className={over ? 'task-row__pill task-row__focus task-row__focus--over' : 'task-row__pill task-row__focus'} title={title} aria-label={title}>
      <Timer size={11} aria-hidden />
      {estimate !== null ? `${minutes}/${estimate}` : minutes}
      {estimate !== null && <span className="task-row__focus-bar" style={{ width: `${Math.min(100, (minutes / estimate) * 100)}%` }} aria-hidden />}
    </span>
  );
}

/** One task in a list: its tick, title and the facts that apply to it. */
export const TaskRow = memo(function TaskRow({ task, now, showList = false, siblings, keepsDone = false, dayShown = null, dragHandlers }: TaskRowProps) {
  const list = useVesk((s) => (showList && task.listId ? s.lists.get(task.listId) : undefined));
  const open = useUi((s) => s.selectedTaskId === task.id);
  const picked = useUi((s) => s.selectedIds.includes(task.id));
  const settings = useVesk((s) => s.settings.get(SETTINGS_ID));
  const blocker = useVesk((s) => (task.afterId ? blockerOf(task, s.tasks) : null));
  const focused = useVesk((s) => focusMinutesByTask(s.focusSessions).get(task.id) ?? 0);
  const comments = useVesk((s) => (task.shareId ? (commentsByTask(s.comments).get(task.id) ?? 0) : 0));
  const canEdit = useVesk((s) => roleFor(task, s.lists, s.shareRoles) !== 'viewer');
  const { waiting, tick } = useTick(task);
  const done = task.status === 'done' || waiting;
  const today = todayStr(now);
  const later = task.status === 'open' ? describeLater(task, today, now) : '';
  const progress = taskProgress(task);
  const blocked = blockedBySubtasks(task);
  const showNotes = !!settings?.showDescriptions;
  const showSubs = !!settings?.showSubtasks && task.status === 'open' && task.subtasks.length > 0;
  const preview = showNotes ? notesPreview(task.notes) : '';
  const files = task.attachments?.length ?? 0;
  const classes = [
    'task-row',
    open && 'task-row--selected',
    picked && 'task-row--picked',
    done && 'task-row--done',
    waiting && !keepsDone && 'task-row--leaving',
    (later || blocker) && 'task-row--waiting',
    showSubs && 'task-row--subs',
    settings?.showFullTitles && 'task-row--full',
  ]
    .filter(Boolean)
    .join(' ');
  return (
    <li
      className={classes}
      data-task-id={task.id}
      data-task-slot={task.id}
      data-drop-target={`before:${task.id}`}
      tabIndex={0}
      aria-current={open || picked ? 'true' : undefined}
      aria-label={task.title || t('taskRow.untitled')}
      {...(canEdit ? dragHandlers : undefined)}
      onMouseDown={onRowMouseDown}
      onClick={(e) => onRowClick(e, task, siblings?.current)}
      onKeyDown={(e) => onRowKey(e, task)}
      onContextMenu={(e) => {
        e.preventDefault();
        openTaskMenu(task.id, e.clientX, e.clientY);
      }}
    >
      <button
        type="button"
        role="checkbox"
        aria-checked={done}
        aria-label={t(task.status === 'done' ? 'taskRow.reopen' : 'taskRow.complete', { title: task.title || t('taskRow.untitled') })}
        title={blocked ? t('taskRow.subtasksFirst') : undefined}
        className={blocked ? 'task-row__check task-row__check--blocked' : 'task-row__check'}
        // A viewer of a shared list reads its tasks; a tick would be refused by the store.
        disabled={!canEdit}
        style={task.priority > 0 ? { borderColor: PRIORITY_COLOR[task.priority] } : undefined}
        onPointerDown={(e) => e.stopPropagation()}
        onClick={(e) => {
          e.stopPropagation();
          tick();
        }}
      >
        {done ? <Check size={12} strokeWidth={3} aria-hidden /> : blocked ? <Lock size={10} aria-hidden /> : null}
      </button>
      <div className="task-row__body">
        <span className="task-row__title">
          <Title title={task.title} />
        </span>
        {preview && <span className="task-row__notes">{preview}</span>}
        {showSubs && (
          <ul className="task-row__subs">
            {task.subtasks.map((sub) => (
              <li key={sub.id} className={sub.done ? 'task-row__sub task-row__sub--done' : 'task-row__sub'}>
                <button
                  type="button"
                  role="checkbox"
                  aria-checked={sub.done}
                  aria-label={t(sub.done ? 'taskRow.reopen' : 'taskRow.complete', { title: sub.title })}
                  className="task-row__check task-row__check--small"
                  disabled={!canEdit}
                  onClick={(e) => {
                    e.stopPropagation();
                    if (!sub.done) playCompletionSound();
                    store.getState().updateSubtask(task.id, sub.id, { done: !sub.done });
                  }}
                >
                  {sub.done && <Check size={10} strokeWidth={3} aria-hidden />}
                </button>
                {sub.title}
              </li>
            ))}
          </ul>
        )}
      </div>
      <span className="task-row__facts">
        {later && (
          <span className="task-row__pill" title={t('taskRow.laterHint')}>
            {later}
          </span>
        )}
        {blocker && (
          <span className="task-row__pill" title={t('taskRow.afterHint')}>
            {t('taskRow.after', { title: blocker.title || t('taskRow.untitled') })}
          </span>
        )}
        {comments > 0 && (
          <span className="task-row__pill" aria-label={t('taskRow.comments', { count: comments })}>
            <MessageSquare size={11} aria-hidden />
            {comments}
          </span>
        )}
        <SessionPill task={task} now={now} today={today} />
        <DueButton task={task} now={now} dayShown={dayShown} canEdit={canEdit} />
        <DeadlinePill task={task} now={now} paceOn={deadlinePaceOn(settings)} />
        <FocusPill minutes={focused} estimate={task.durationMinutes && task.durationMinutes > 0 ? task.durationMinutes : null} />
        {progress?.kind === 'target' && (
          <button
            type="button"
            className="task-row__pill task-row__target"
            disabled={task.status === 'done'}
            aria-label={t('taskRow.progress', { percent: Math.round(progress.fraction * 100) })}
            onClick={(e) => {
              e.stopPropagation();
              const at = e.currentTarget.getBoundingClientRect();
              openTaskMenu(task.id, at.left, at.bottom + 4, { progressOnly: true });
            }}
          >
            {Math.round(progress.fraction * 100)}%
          </button>
        )}
        {progress?.kind === 'subtasks' && <span className="task-row__pill">{`${progress.done}/${progress.total}`}</span>}
        {!showNotes && task.notes.trim() !== '' && <FileText size={12} aria-label={t('taskRow.hasNotes')} />}
        {files > 0 && (
          <span className="task-row__pill" aria-label={t('taskRow.files', { count: files })}>
            <Paperclip size={11} aria-hidden />
            {files}
          </span>
        )}
        {task.tags.map((tag) => (
          <span key={tag} className="task-row__tag">
            #{tag}
          </span>
        ))}
        {list && !list.deleted && (
          <span className="task-row__list">
            <span className="dot" style={{ background: list.color }} aria-hidden />
            {list.name}
          </span>
        )}
      </span>
      {progress?.kind === 'target' && task.status === 'open' && progress.fraction > 0 && <span className="task-row__bar" style={{ width: `${Math.min(100, progress.fraction * 100)}%` }} aria-hidden />}
    </li>
  );
});
