import { CalendarDays, Flag, PanelRight, X } from 'lucide-react';
import { useEffect, useState } from 'react';
import { t } from '../../i18n';
import {
  PRIORITY_COLOR,
  SETTINGS_ID,
  defaultSettings,
  deadlinePaceOn,
  describeRepeatAnchor,
  formatDateLong,
  formatDue,
  formatDuration,
  formatTime,
  isOverdue,
  liveLists,
  liveTags,
  listSections,
  nextOccurrence,
  todayStr,
  toTimeStr,
  type List,
  type Task,
} from '../../model';
import { uiStore, useNow, useUi } from '../../shell';
import { store, useVesk } from '../../store';
import { ESTIMATE_MINUTES, formatTimeSpan, nextPriority } from './detailRules';
import { DuePicker } from './DuePicker';
import { RepeatEditor } from './RepeatEditor';
import { roleFor } from '../taskMenuItems';
import { TASK_MENU_ACTIONS, deleteTaskAsking } from '../taskActions';
import { filesStay } from '../taskMenuItems';
import { blockedBySubtasks } from '../tick';
import { handToFocus } from '../focusPageLinks';
import { AfterField } from './AfterField';
import { AttachmentsField } from './AttachmentsField';
import { RepeatHealthNote } from './RepeatHealthNote';
import { SessionsField } from './SessionsField';
import { FocusFields, TargetField } from './WorkFields';
import { DeadlineField, LaterField, RemindersField } from './WhenFields';
import { NotesField } from './NotesField';
import { SubtasksField } from './SubtasksField';
import { TagsField } from './TagsField';
import { TitleField } from './TitleField';
import { Field, IconButton, Popover } from '../../ui';
import './detail.css';

const FALLBACK_SETTINGS = defaultSettings();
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
              {task.due && !viewer && <IconButton label={t('detail.clearDate')} icon={X} small onClick={() => update(task, { due: null })} />}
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
        {floats && <IconButton label={t('taskDetail.keepAtSide')} icon={PanelRight} small iconSize={16} className="detail__dock" onClick={() => uiStore.getState().setDetailFloats(false)} />}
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
            <Field
              label={t('detail.estimate')}
              control={
                <select value={task.durationMinutes ?? ''} onChange={(e) => update(task, { durationMinutes: e.target.value === '' ? null : Number(e.target.value) })}>
                  {ESTIMATE_MINUTES.map((m) => (
                    <option key={m ?? 'none'} value={m ?? ''}>
                      {m === null ? t('detail.noEstimate') : formatDuration(m)}
                    </option>
                  ))}
                </select>
              }
              hint={task.durationMinutes !== null && (task.due?.time ? formatTimeSpan(task.due.time, task.durationMinutes) : t('taskDetail.estimateWord'))}
            />
            <TargetField task={task} now={now} mayEdit={!viewer} />
          </section>
          <TagsField task={task} tagNames={tagNames} mayEdit={!viewer} />
          {/* A device-only list keeps nothing on the service, files included. */}
          {!list?.deviceOnly && <AttachmentsField task={task} showToast={showToast} mayEdit={!viewer} />}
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
          <button type="button" className="link-button" onClick={() => handToFocus(task.id)}>
            {t('detail.focusOnThis')}
          </button>
        )}
        {!viewer && (
          <button type="button" className="link-button danger" onClick={() => void deleteTaskAsking(task, close)}>
            {t('detail.delete')}
          </button>
        )}
      </footer>
    </section>
  );
}
