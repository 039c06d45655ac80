import { CalendarDays, Flag, GripVertical, PanelRight, Pencil, X } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { t } from '../../i18n';
import {
  PRIORITY_COLOR,
  SETTINGS_ID,
  TITLE_MAX,
  defaultSettings,
  deadlinePace,
  deadlinePaceOn,
  describeDeadline,
  describeDeadlinePace,
  plannedAfterDeadline,
  describeRepeatAnchor,
  formatDateLong,
  formatDue,
  formatDuration,
  formatTime,
  isOverdue,
  limitNotes,
  limitTitle,
  liveLists,
  liveTags,
  listSections,
  nextOccurrence,
  suggestTags,
  todayStr,
  toggleNoteCheckbox,
  toTimeStr,
  type Due,
  type List,
  type Task,
} from '../../model';
import { uiStore, useCommitOnUnmount, useNow, useUi } from '../../shell';
import { store, useVesk } from '../../store';
import { ESTIMATE_MINUTES, committedTitle, formatTimeSpan, movedBefore, nextPriority, typedTags, withTags } from './detailRules';
import { DuePicker } from './DuePicker';
import { NotesText } from './NotesText';
import { RepeatEditor } from './RepeatEditor';
import { useDraft } from './useDraft';
import { useGrow } from './useGrow';
import { SeveralTasksDialog } from '../SeveralTasksDialog';
import { useArrange } from '../useArrange';
import { roleFor } from '../TaskMenu';
import { TASK_MENU_ACTIONS, deleteTaskAsking } from '../taskActions';
import { filesStay } from '../taskMenuItems';
import { blockedBySubtasks } from '../tick';
import { handToFocus, playCompletionSound } from '../focusPageLinks';
import { AfterField } from './AfterField';
import { RepeatHealthNote } from './RepeatHealthNote';
import { SessionsField } from './SessionsField';
import { FocusFields, TargetField } from './WorkFields';
import { LaterField, RemindersField } from './WhenFields';
import { Popover, IconButton } from '../../ui';
import './detail.css';

const FALLBACK_SETTINGS = defaultSettings();
const NOTES_SAVE_MS = 600;

function saveNotes(id: string, notes: string): void {
  store.getState().updateTask(id, { notes });
}

/** Nothing selected: an outlined page and a hint. */
export function EmptyDetail() {
  return (
    <div className="detail__empty">
      <svg viewBox="0 0 64 80" width="64" height="80" aria-hidden>
        <rect x="4" y="4" width="56" height="72" rx="6" fill="none" stroke="currentColor" strokeWidth="2" />
        <path d="M16 24h32M16 36h32M16 48h20" stroke="currentColor" strokeWidth="2" strokeLinecap="round" />
      </svg>
      <p>{t('detail.selectTask')}</p>
    </div>
  );
}

/** The detail column's content for the selected task. */
export function TaskDetail({ taskId }: { readonly taskId: string | null }) {
  const task = useVesk((s) => (taskId ? s.tasks.get(taskId) : undefined));
  const lists = useVesk((s) => s.lists);
  const tags = useVesk((s) => s.tags);
  if (!taskId) return <EmptyDetail />;
  if (!task || task.deleted) return null;
  return (
    <TaskDetailPanel
      key={task.id}
      task={task}
      lists={liveLists(lists).filter((l) => !l.archived)}
      tagNames={liveTags(tags).map((tag) => tag.name)}
      close={() => uiStore.getState().selectTask(null)}
      showToast={(text, action) => uiStore.getState().showToast(text, action)}
    />
  );
}

export interface TaskDetailPanelProps {
  readonly task: Task;
  readonly lists: readonly List[];
  readonly tagNames: readonly string[];
  readonly close: () => void;
  readonly showToast: (text: string, action?: { label: string; run: () => void }) => void;
}

function update(task: Task, patch: Partial<Task>): void {
  store.getState().updateTask(task.id, patch);
}

export function TaskDetailPanel({ task, lists, tagNames, close, showToast }: TaskDetailPanelProps) {
  const now = useNow();
  const settings = useVesk((s) => s.settings.get(SETTINGS_ID)) ?? FALLBACK_SETTINGS;
  const action = useUi((s) => s.detailAction);
  const floats = useUi((s) => s.detailFloats);
  const listMap = useVesk((s) => s.lists);
  const roles = useVesk((s) => s.shareRoles);
  // A viewer of a shared list reads the task; the store would drop any edit anyway.
  const viewer = roleFor(task, listMap, roles) === 'viewer';
  const [dueOpen, setDueOpen] = useState(false);
  const [dueButton, setDueButton] = useState<HTMLButtonElement | null>(null);
  const done = task.status === 'done';
  const today = todayStr(now);
  const anchor = task.due ?? task.deadline;
  const nextDay = task.recurrence && anchor ? (nextOccurrence(anchor, task.recurrence)?.date ?? null) : null;

  // Asked for from elsewhere (a menu, a shortcut): done once, then cleared.
  const [subtaskAsk, setSubtaskAsk] = useState(0);
  const [laterAsk, setLaterAsk] = useState(0);
  useEffect(() => {
    if (!action) return;
    if (action.kind === 'date') setDueOpen(true);
    else if (action.kind === 'subtask') setSubtaskAsk(action.nonce);
    else setLaterAsk(action.nonce);
    uiStore.getState().consumeDetailAction();
  }, [action]);
  const list = task.listId ? lists.find((l) => l.id === task.listId) : undefined;
  const moveTo = (listId: string | null) => {
    if (filesStay(task, listId ? listMap.get(listId) : null)) showToast(t('deviceOnly.filesStay'));
    else {
      // A move into or out of a shared or device-only list makes a copy with a new id: follow it.
      const moved = store.getState().moveTaskToList(task.id, listId);
      if (moved !== task.id) uiStore.getState().selectTask(moved);
    }
  };
  const sections = listSections(list);

  return (
    <section className="task-detail" aria-label={t('detail.label')}>
      <header className="task-detail__header">
        <button
          type="button"
          role="checkbox"
          aria-checked={done}
          aria-label={t(done ? 'detail.reopen' : 'detail.complete')}
          className="task-detail__check"
          disabled={viewer}
          style={task.priority > 0 ? { borderColor: PRIORITY_COLOR[task.priority] } : undefined}
          onClick={() => {
            if (blockedBySubtasks(task)) showToast(t('taskRow.subtasksFirst'));
            else TASK_MENU_ACTIONS.toggle(task);
          }}
        />
        <div className="task-detail__due">
          {done && task.completedAt ? (
            <span>{t('detail.completedAt', { date: formatDateLong(todayStr(task.completedAt), now), time: formatTime(toTimeStr(task.completedAt)) })}</span>
          ) : (
            <>
              <button
                ref={setDueButton}
                type="button"
                className={!done && isOverdue(task.due, now) ? 'due-button due-button--late' : 'due-button'}
                aria-haspopup="dialog"
                aria-expanded={dueOpen}
                disabled={viewer}
                aria-label={task.due ? t('detail.dateIs', { date: formatDue(task.due, { now }) }) : t('detail.addDate')}
                onClick={() => setDueOpen((open) => !open)}
              >
                <CalendarDays size={14} aria-hidden />
                {task.due ? formatDue(task.due, { now }) : t('detail.addDate')}
              </button>
              {task.due && !viewer && (
                <IconButton label={t('detail.clearDate')} icon={X} small onClick={() => update(task, { due: null })} />
              )}
            </>
          )}
          {dueOpen && !viewer && dueButton && (
            <Popover anchor={dueButton} align="start" width={280} placeAgain={[task]} label={t('detail.dueLabel')} onClose={() => setDueOpen(false)}>
              <DuePicker
                due={task.due}
                onChange={(due) => update(task, { due })}
                onPicked={() => setDueOpen(false)}
                showZone
                weekStartsOn={settings.weekStartsOn}
                settingsZone={settings.timeZone}
                now={now}
              />
            </Popover>
          )}
        </div>
        <IconButton
          label={task.priority === 0 ? t('detail.setPriority') : t('detail.priorityIs', { priority: t(`detail.priority${task.priority}`) })}
          icon={Flag}
          small
          iconSize={16}
          style={task.priority > 0 ? { color: PRIORITY_COLOR[task.priority] } : undefined}
          disabled={viewer}
          onClick={() => update(task, { priority: nextPriority(task.priority) })}
        />
        {floats && (
          <IconButton label={t('taskDetail.keepAtSide')} icon={PanelRight} small iconSize={16} className="detail__dock" onClick={() => uiStore.getState().setDetailFloats(false)} />
        )}
        <IconButton label={t('detail.close')} icon={X} small iconSize={16} onClick={close} />
      </header>
      <div className="task-detail__body">
        <fieldset className="task-detail__fields" disabled={viewer}>
          <TitleField task={task} />
          <NotesField task={task} readOnly={viewer} />
          <SubtasksField task={task} showToast={showToast} focusAsk={subtaskAsk} readOnly={viewer} />
          <section className="task-detail__group" aria-label={t('detail.when')}>
            <h3>{t('detail.when')}</h3>
            <RepeatEditor value={task.recurrence} onChange={(recurrence) => update(task, { recurrence })} start={task.due?.date ?? task.deadline?.date ?? today} disabled={viewer} />
            <p className="hint">{describeRepeatAnchor(task)}</p>
            <RepeatHealthNote task={task} now={now} showToast={showToast} mayEdit={!viewer} />
            <RemindersField task={task} constantOn={settings.constantReminder.enabled} mayEdit={!viewer} />
            <DeadlineField task={task} today={today} now={now} paceOn={deadlinePaceOn(settings)} mayEdit={!viewer} />
            <AfterField task={task} mayEdit={!viewer} />
            <LaterField task={task} today={today} now={now} showToast={showToast} openAsk={laterAsk} mayEdit={!viewer} />
            <SessionsField task={task} today={today} now={now} showToast={showToast} mayEdit={!viewer} />
          </section>
          <section className="task-detail__group" aria-label={t('detail.details')}>
            <h3>{t('detail.details')}</h3>
            <label className="field-row">
              <span>{t('detail.estimate')}</span>
              <select aria-label={t('detail.estimate')} value={task.durationMinutes ?? ''} onChange={(e) => update(task, { durationMinutes: e.target.value === '' ? null : Number(e.target.value) })}>
                {ESTIMATE_MINUTES.map((m) => (
                  <option key={m ?? 'none'} value={m ?? ''}>
                    {m === null ? t('detail.noEstimate') : formatDuration(m)}
                  </option>
                ))}
              </select>
              {task.durationMinutes !== null && (
                <span className="hint">{task.due?.time ? formatTimeSpan(task.due.time, task.durationMinutes) : t('taskDetail.estimateWord')}</span>
              )}
            </label>
            <TargetField task={task} now={now} mayEdit={!viewer} />
          </section>
          <TagsField task={task} tagNames={tagNames} mayEdit={!viewer} />
          <FocusFields task={task} showToast={showToast} mayEdit={!viewer} />
          <p className="hint">
            {t('detail.created', { date: formatDateLong(todayStr(task.createdAt), now) })}
            {nextDay && ` · ${t('detail.next', { date: formatDateLong(nextDay, now) })}`}
          </p>
        </fieldset>
      </div>
      <footer className="task-detail__footer">
        <select aria-label={t('detail.list')} disabled={viewer} value={task.listId ?? ''} onChange={(e) => moveTo(e.target.value || null)}>
          <option value="">{t('detail.inbox')}</option>
          {lists.map((list) => (
            <option key={list.id} value={list.id}>
              {list.name}
            </option>
          ))}
        </select>
        {sections.length > 0 && (
          <select aria-label={t('detail.section')} disabled={viewer} value={task.sectionId ?? ''} onChange={(e) => store.getState().moveTaskToSection(task.id, e.target.value || null)}>
            <option value="">{t('detail.noSection')}</option>
            {sections.map((section) => (
              <option key={section.id} value={section.id}>
                {section.name}
              </option>
            ))}
          </select>
        )}
        {!done && (
          <button
            type="button"
            className="link-button"
            onClick={() => handToFocus(task.id)}
          >
            {t('detail.focusOnThis')}
          </button>
        )}
        {!viewer && (
          <button
            type="button"
            className="link-button danger"
            onClick={() => void deleteTaskAsking(task, close)}
          >
            {t('detail.delete')}
          </button>
        )}
      </footer>
    </section>
  );
}

function TitleField({ task }: { readonly task: Task }) {
  const [text, setText] = useState(task.title);
  const [seen, setSeen] = useState(task.title);
  if (seen !== task.title) {
    setSeen(task.title);
    setText(task.title);
  }
  const commit = () => {
    const title = committedTitle(task.title, text);
    setText(title);
    if (title !== task.title) update(task, { title });
  };
  useCommitOnUnmount(commit);
  const grow = useGrow(text);
  return (
    <textarea
      ref={grow}
      className="task-detail__title"
      aria-label={t('detail.title')}
      rows={1}
      value={text}
      onChange={(e) => setText(limitTitle(text, e.target.value))}
      onBlur={commit}
      onKeyDown={(e) => {
        if (e.key === 'Enter' && !e.shiftKey) {
          e.preventDefault();
          commit();
        }
      }}
    />
  );
}

function NotesField({ task, readOnly }: { readonly task: Task; readonly readOnly: boolean }) {
  const draft = useDraft(task.id, task.notes, saveNotes, NOTES_SAVE_MS);
  const [editing, setEditing] = useState(false);
  const area = useGrow(editing ? draft.value : '');
  useEffect(() => {
    if (!editing || !area.current) return;
    area.current.focus();
    area.current.setSelectionRange(area.current.value.length, area.current.value.length);
  }, [editing]);
  const leave = () => {
    draft.flush();
    setEditing(false);
  };
  if (editing) {
    return (
      <textarea
        ref={area}
        className="task-detail__notes-input"
        aria-label={t('detail.notes')}
        placeholder={t('notes.placeholder')}
        value={draft.value}
        onChange={(e) => draft.edit(limitNotes(draft.value, e.target.value))}
        onBlur={leave}
        onKeyDown={(e) => {
          if (e.key === 'Escape') {
            e.stopPropagation();
            leave();
          }
        }}
      />
    );
  }
  if (readOnly) {
    return <div className="task-detail__notes task-detail__notes--read">{draft.value.trim() === '' ? null : <NotesText source={draft.value} />}</div>;
  }
  const open = () => {
    if (window.getSelection()?.toString()) return;
    setEditing(true);
  };
  // Written notes hold ticks and links of their own, which a button may not: there a small
  // button of its own opens the editor, and a press on the text still does.
  const empty = draft.value.trim() === '';
  const asButton = empty ? { role: 'button', tabIndex: 0, 'aria-label': t('detail.editNotes') } : {};
  return (
    <div
      className="task-detail__notes"
      {...asButton}
      onClick={(e) => {
        if ((e.target as HTMLElement).closest('a, input')) return;
        open();
      }}
      onKeyDown={(e) => {
        if (e.target !== e.currentTarget || (e.key !== 'Enter' && e.key !== ' ')) return;
        e.preventDefault();
        open();
      }}
    >
      {empty ? (
        <span className="placeholder">{t('notes.placeholder')}</span>
      ) : (
        <>
          <IconButton label={t('detail.editNotes')} icon={Pencil} small className="task-detail__notes-edit" onClick={open} />
          <NotesText source={draft.value} onToggle={(line) => saveNotes(task.id, toggleNoteCheckbox(task.notes, line))} />
        </>
      )}
    </div>
  );
}

function SubtaskTitle({ task, id, title }: { readonly task: Task; readonly id: string; readonly title: string }) {
  const [text, setText] = useState(title);
  const commit = () => {
    const next = committedTitle(title, text);
    setText(next);
    if (next !== title) store.getState().updateSubtask(task.id, id, { title: next });
  };
  useCommitOnUnmount(commit);
  return (
    <input
      className="subtask__title"
      aria-label={t('detail.subtaskTitle')}
      maxLength={TITLE_MAX}
      value={text}
      onChange={(e) => setText(e.target.value)}
      onBlur={commit}
      onKeyDown={(e) => e.key === 'Enter' && commit()}
    />
  );
}

function SubtaskGrip({ handle }: { readonly handle: ReturnType<ReturnType<typeof useArrange>['grip']> }) {
  if (!handle) return <span className="subtask__grip subtask__grip--none" aria-hidden />;
  return (
    <span className="subtask__grip" title={handle.title} onPointerDown={handle.onPointerDown} onDragStart={handle.onDragStart}>
      <GripVertical size={14} aria-hidden />
    </span>
  );
}

function SubtasksField({ task, showToast, focusAsk, readOnly }: { readonly task: Task; readonly showToast: TaskDetailPanelProps['showToast']; readonly focusAsk: number; readonly readOnly: boolean }) {
  const [text, setText] = useState('');
  const [severalOpen, setSeveralOpen] = useState(false);
  const field = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (focusAsk > 0) field.current?.focus();
  }, [focusAsk]);
  const ids = task.subtasks.map((sub) => sub.id);
  const arrange = (order: readonly string[]) => store.getState().arrangeSubtasks(task.id, order);
  const { grip, over, dragging } = useArrange('subtask', readOnly ? [] : ids, arrange);
  const add = () => {
    const title = text.trim();
    if (title === '') return;
    store.getState().addSubtask(task.id, title);
    setText('');
  };
  if (readOnly && task.subtasks.length === 0) return null;
  return (
    <section className="task-detail__group" aria-label={t('detail.subtasks')}>
      <div className="task-detail__group-head">
        <h3>{t('detail.subtasks')}</h3>
        {!readOnly && (
          <button type="button" className="link-button" aria-haspopup="dialog" onClick={() => setSeveralOpen(true)}>
            {t('several.addSeveral')}
          </button>
        )}
      </div>
      {severalOpen && <SeveralTasksDialog task={task} onClose={() => setSeveralOpen(false)} />}
      <ul className="subtasks">
        {task.subtasks.map((sub, i) => (
          <li
            key={sub.id}
            className={['subtask', sub.done && 'subtask--done', over === `subtask:${sub.id}` && dragging !== sub.id && 'subtask--over', dragging === sub.id && 'subtask--dragged'].filter(Boolean).join(' ')}
            data-drop-target={`subtask:${sub.id}`}
            onKeyDown={(e) => {
              // Alt with an arrow moves the subtask, for those not dragging.
              if (!e.altKey || (e.key !== 'ArrowUp' && e.key !== 'ArrowDown')) return;
              e.preventDefault();
              const target = e.key === 'ArrowUp' ? (ids[i - 1] ?? null) : (ids[i + 1] ?? null);
              if (target) arrange(movedBefore(ids, sub.id, target));
            }}
          >
            <SubtaskGrip handle={grip(sub.id, sub.title)} />
            <input
              type="checkbox"
              checked={sub.done}
              aria-label={t(sub.done ? 'detail.untickItem' : 'detail.tickItem')}
              onChange={() => {
                if (!sub.done) playCompletionSound();
                store.getState().updateSubtask(task.id, sub.id, { done: !sub.done });
              }}
            />
            <SubtaskTitle task={task} id={sub.id} title={sub.title} />
            <IconButton label={t('detail.removeSubtask')} icon={X} small onClick={() => {
                const removed = store.getState().removeSubtask(task.id, sub.id);
                if (removed)
                  showToast(t('detail.removed', { name: sub.title }), {
                    label: t('detail.undo'),
                    run: () => store.getState().restoreSubtask(task.id, removed.subtask, removed.index),
                  });
              }} />
          </li>
        ))}
      </ul>
      {!readOnly && (
        <input
          ref={field}
          className="subtasks__add"
          aria-label={t('detail.addSubtask')}
          placeholder={t('detail.addSubtask')}
          maxLength={TITLE_MAX}
          value={text}
          onChange={(e) => setText(e.target.value)}
          onKeyDown={(e) => e.key === 'Enter' && add()}
        />
      )}
    </section>
  );
}

function DeadlineField({ task, today, now, paceOn, mayEdit }: { readonly task: Task; readonly today: string; readonly now: number; readonly paceOn: boolean; readonly mayEdit: boolean }) {
  const deadline = task.deadline;
  if (!deadline) {
    if (!mayEdit) return null;
    return (
      <button type="button" className="link-button" onClick={() => update(task, { deadline: { date: task.due?.date ?? today, time: null } })}>
        {t('detail.addDeadline')}
      </button>
    );
  }
  const set = (next: Due) => update(task, { deadline: next });
  // Days left is already in the description; the pace adds to it only for a task with progress.
  const pace = paceOn ? deadlinePace(task, now) : null;
  return (
    <div className="field-row">
      <span>{t('detail.deadline')}</span>
      <input type="date" aria-label={t('detail.deadline')} value={deadline.date} onChange={(e) => e.target.value && set({ ...deadline, date: e.target.value })} />
      <input type="time" aria-label={t('detail.deadlineTime')} value={deadline.time ?? ''} onChange={(e) => set({ date: deadline.date, time: e.target.value || null })} />
      <span className="hint">{describeDeadline(task, now)}</span>
      <IconButton label={t('detail.removeDeadline')} icon={X} small onClick={() => update(task, { deadline: null })} />
      {paceOn && plannedAfterDeadline(task) && <span className="hint hint--warn">{t('today.plannedAfter')}</span>}
      {pace && pace.lateBy !== undefined && <span className="hint">{describeDeadlinePace(pace)}</span>}
    </div>
  );
}

function TagsField({ task, tagNames, mayEdit }: { readonly task: Task; readonly tagNames: readonly string[]; readonly mayEdit: boolean }) {
  const [text, setText] = useState('');
  const suggestions = text.trim() === '' ? [] : suggestTags(text, tagNames.filter((name) => !task.tags.includes(name)));
  const addNames = (names: readonly string[]) => {
    if (names.length === 0) return;
    store.getState().ensureTags(names);
    update(task, { tags: withTags(task.tags, names) });
    setText('');
  };
  const take = () => addNames(suggestions.length > 0 ? [suggestions[0]!] : typedTags(text));
  useCommitOnUnmount(() => addNames(typedTags(text)));
  if (!mayEdit && task.tags.length === 0) return null;
  return (
    <section className="task-detail__group" aria-label={t('detail.tags')}>
      <h3>{t('detail.tags')}</h3>
      <div className="tag-chips">
        {task.tags.map((tag) => (
          <span key={tag} className="chip">
            #{tag}
            <IconButton label={t('detail.removeTag', { name: tag })} icon={X} small iconSize={12} onClick={() => update(task, { tags: task.tags.filter((x) => x !== tag) })} />
          </span>
        ))}
        {mayEdit && (
        <input
          aria-label={t('detail.addTags')}
          placeholder={task.tags.length > 0 ? t('detail.addTag') : t('detail.addTags')}
          list={`tag-suggestions-${task.id}`}
          value={text}
          onChange={(e) => setText(e.target.value)}
          onBlur={() => addNames(typedTags(text))}
          onKeyDown={(e) => {
            if (e.key === 'Enter' || e.key === ',' || (e.key === 'Tab' && text.trim() !== '')) {
              e.preventDefault();
              take();
            } else if (e.key === 'Backspace' && text === '' && task.tags.length > 0) {
              update(task, { tags: task.tags.slice(0, -1) });
            }
          }}
        />
        )}
        <datalist id={`tag-suggestions-${task.id}`}>
          {suggestions.map((name) => (
            <option key={name} value={name} />
          ))}
        </datalist>
      </div>
    </section>
  );
}
