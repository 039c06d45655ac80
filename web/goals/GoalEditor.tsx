import { X } from 'lucide-react';
import { useEffect, useId, useState, type ReactNode } from 'react';
import { t } from '../i18n';
import { WEEKDAY_LONG, bucketItems, formatDateShort, todayStr, type Goal, type GoalEvery } from '../model';
import { copyPhoto, deletePhoto, validCountdownImage } from '../sharing';
import { ModalDialog, ask, uiStore, useNow } from '../shell';
import { store, useVesk } from '../store';
import { DateField, IconButton } from '../ui';
import { goalNumber, goalUnit } from './amounts';
import { bucketPhotoToCopy } from './bucketPhoto';
import { LookFields } from './EditorParts';
import {
  emptyGoalForm,
  formPlan,
  goalFormFromDraft,
  goalFormInput,
  goalFormOf,
  goalFormRefusal,
  goalFormSavable,
  loggedOf,
  milestonePreview,
  planHint,
  removeHistoryUndoable,
  typedWhole,
  type GoalForm,
} from './goalsPage';
import { goalHistory, milestoneFigures, squeeze, type GoalHistoryEntry } from './milestones';
import { usePhotoDraft } from './PhotoField';
import { computeGoalProgress, doneBeforeApp } from './progress';
import { newGoalDates } from './readers';
import { EDITOR_ICONS } from './resolutionWords';
import { resolutionFill, resolutionStarters, type GoalDraftFields, type ResolutionField } from './yearPlan';

/** What the editor opens on: a resolution, or a new one from a title, a draft or a bucket item. */
export interface GoalEditorStart {
  readonly goal: Goal | null;
  readonly title?: string;
  readonly draft?: GoalDraftFields;
  readonly bucketId?: string;
}

export interface GoalEditorProps {
  readonly start: GoalEditorStart | null;
  readonly year: number;
  readonly onClose: () => void;
}

const EVERY: readonly GoalEvery[] = ['week', 'fortnight', 'month'];
const EVERY_LABEL: Readonly<Record<GoalEvery, string>> = { week: 'goalEdit.everyWeek', fortnight: 'goalEdit.everyFortnight', month: 'goalEdit.everyMonth' };
const PER_LABEL: Readonly<Record<GoalEvery, string>> = { week: 'goalEdit.perWeek', fortnight: 'goalEdit.perFortnight', month: 'goalEdit.perMonth' };
const FILLED: ReadonlySet<string> = new Set<ResolutionField>(['icon', 'target', 'unit', 'startValue', 'startDate', 'endDate', 'every', 'perWeek', 'milestoneTitle']);

/** What typed text fills over the untouched fields, and whether it found anything. */
function filledFrom(title: string, form: GoalForm, touched: ReadonlySet<ResolutionField>, year: number, now: number): { form: GoalForm; filled: boolean } {
  const dates = newGoalDates(year, now);
  const { values, filled } = resolutionFill(title, {
    touched,
    defaults: { target: '', unit: '', startValue: '0', ...dates, icon: '🎯' },
    startDate: form.startDate,
    endDate: form.endDate,
    now,
    icons: EDITOR_ICONS,
  });
  return { form: { ...form, title, ...values }, filled };
}

function startForm(start: GoalEditorStart, year: number, now: number): { form: GoalForm; filled: boolean } {
  if (start.goal) return { form: goalFormOf(start.goal), filled: false };
  const base = emptyGoalForm(newGoalDates(year, now));
  const bucketId = start.bucketId ?? start.draft?.bucketId ?? '';
  if (start.draft) return { form: { ...goalFormFromDraft(start.draft, base), bucketId }, filled: false };
  if (start.title) return filledFrom(start.title, { ...base, bucketId }, new Set(), year, now);
  return { form: { ...base, bucketId }, filled: false };
}

function Row({ label, children }: { readonly label: string; readonly children: ReactNode }) {
  return (
    <label className="field-row field-row--stacked">
      <span className="field-row__label">{label}</span>
      {children}
    </label>
  );
}

/** The progress added by hand and by ticked milestones, each removable with Undo. */
function History({ goal }: { readonly goal: Goal }) {
  const tasks = useVesk((s) => s.tasks);
  const now = useNow();
  const today = todayStr(now);
  const entries = goalHistory(goal, tasks).slice(0, 8);
  if (entries.length === 0) return null;
  const remove = (entry: GoalHistoryEntry) => {
    const undo = removeHistoryUndoable(store.getState, goal, entry);
    uiStore.getState().showToast(t('goalEdit.removed', { amount: goalNumber(entry.amount, goal.unit), date: day(entry.date) }), { label: t('common.undo'), run: undo });
  };
  const day = (date: string) => (date === today ? t('goalEdit.today') : formatDateShort(date, now));
  return (
    <section className="goal-editor__history" aria-label={t('goalEdit.history')}>
      <span className="field-row__label">{t('goalEdit.history')}</span>
      <ul>
        {entries.map((e) => {
          const amount = `${e.amount < 0 ? '−' : '+'}${goalNumber(Math.abs(e.amount), goal.unit)}`;
          return (
            <li key={`${e.kind}:${e.id}`} className="goal-editor__entry">
              <span>{e.kind === 'milestone' ? t('goalEdit.tickedOff', { date: day(e.date) }) : day(e.date)}</span>
              <b>{squeeze(`${amount} ${goalUnit(Math.abs(e.amount), goal.unit)}`)}</b>
              <IconButton label={t('goalEdit.removeEntry', { amount, date: day(e.date) })} icon={X} iconSize={14} onClick={() => remove(e)} />
            </li>
          );
        })}
      </ul>
    </section>
  );
}

/** The steps of something to get done: editable titles, removable, and a field that adds one. */
function StepsEditor({ form, set }: { readonly form: GoalForm; readonly set: (patch: Partial<GoalForm>) => void }) {
  const [next, setNext] = useState('');
  const add = () => {
    if (next.trim() === '') return;
    set({ steps: [...form.steps, { title: next.trim() }] });
    setNext('');
  };
  return (
    <div className="goal-editor__steps" role="group" aria-label={t('goalEdit.steps')}>
      <span className="field-row__label">{t('goalEdit.steps')}</span>
      {form.steps.map((step, i) => (
        <div key={step.id ?? `new-${i}`} className="goal-editor__step">
          <input
            className="field"
            aria-label={t('goalEdit.stepTitle', { n: i + 1 })}
            value={step.title ?? ''}
            onChange={(e) => set({ steps: form.steps.map((s, j) => (j === i ? { ...s, title: e.target.value } : s)) })}
          />
          <IconButton label={t('goalEdit.removeStep', { title: step.title ?? '' })} icon={X} iconSize={14} onClick={() => set({ steps: form.steps.filter((_, j) => j !== i) })} />
        </div>
      ))}
      <div className="goal-editor__step">
        <input
          className="field"
          aria-label={t('goalEdit.addStep')}
          placeholder={t('goalEdit.stepPlaceholder')}
          value={next}
          onChange={(e) => setNext(e.target.value)}
          onKeyDown={(e) => {
            if (e.key !== 'Enter') return;
            e.preventDefault();
            add();
          }}
        />
        <button type="button" className="btn goal__btn" onClick={add} disabled={next.trim() === ''}>
          {t('goalEdit.addStep')}
        </button>
      </div>
    </div>
  );
}

function Switch({ label, hint, checked, onChange }: { readonly label: string; readonly hint: string; readonly checked: boolean; readonly onChange: (on: boolean) => void }) {
  return (
    <label className="goal-editor__check">
      <input type="checkbox" role="switch" checked={checked} onChange={(e) => onChange(e.target.checked)} />
      <span>
        {label}
        <span className="hint goal-editor__hint">{hint}</span>
      </span>
    </label>
  );
}

/** The resolution editor: a number to reach or something to get done, with its plan, look and history. */
export function GoalEditor({ start, year, onClose }: GoalEditorProps) {
  const now = useNow();
  const ids = useId();
  const lists = useVesk((s) => s.lists);
  const tasks = useVesk((s) => s.tasks);
  const live = useVesk((s) => (start?.goal ? (s.goals.get(start.goal.id) ?? null) : null));
  const goal = start?.goal ? live : null;
  const [form, setForm] = useState<GoalForm>(() => emptyGoalForm(newGoalDates(year, now)));
  const [touched, setTouched] = useState<ReadonlySet<ResolutionField>>(new Set());
  const [filled, setFilled] = useState(false);
  const [copying, setCopying] = useState(false);
  const photo = usePhotoDraft(start?.goal?.photo);

  useEffect(() => {
    if (!start) return;
    const first = startForm(start, year, Date.now());
    setForm(first.form);
    setFilled(first.filled);
    setTouched(new Set());
    photo.reset(start.goal?.photo);
    const bucketPhoto = !start.goal && first.form.bucketId ? bucketPhotoToCopy(first.form.bucketId, store.getState().lists) : null;
    if (!bucketPhoto) return;
    let current = true;
    setCopying(true);
    copyPhoto(bucketPhoto)
      .then((copy) => {
        if (current) photo.uploaded(copy);
        else void deletePhoto(copy);
      })
      .catch(() => undefined)
      .finally(() => setCopying(false));
    return () => {
      current = false;
    };
    // Seeded once per opening; later store changes do not overwrite what is being typed.
  }, [start]);

  if (!start) return null;
  const isNew = !start.goal;
  const counting = form.kind === 'count';
  // What the resolution counts beyond "Already done", so the plan's dates start where its card does.
  const counted = goal ? computeGoalProgress(goal, tasks, now).done - doneBeforeApp(goal) : 0;
  const plan = formPlan(form, now, counted);
  const set = (patch: Partial<GoalForm>) => {
    setForm((f) => ({ ...f, ...patch }));
    const hand = Object.keys(patch).filter((k): k is ResolutionField => FILLED.has(k));
    if (hand.length > 0) setTouched((old) => new Set([...old, ...hand]));
  };
  const typeTitle = (title: string) => {
    if (!isNew) {
      setForm((f) => ({ ...f, title }));
      return;
    }
    const next = filledFrom(title, form, touched, year, now);
    setForm(next.form);
    setFilled(next.filled);
  };
  const close = () => {
    photo.cancelled();
    onClose();
  };
  const save = () => {
    if (!goalFormSavable(form, now)) return;
    const s = store.getState();
    const input = goalFormInput(form, loggedOf(goal), now);
    const image = photo.value ?? undefined;
    if (goal) s.updateGoal(goal.id, { ...input, photo: image });
    else {
      const made = s.addGoal(form.kind === 'done' ? { ...input, kind: 'done' } : input);
      if (made && image) s.updateGoal(made.id, { photo: image });
    }
    photo.saved();
    s.ensureGoalTasks();
    onClose();
  };
  const remove = async () => {
    if (!goal) return;
    const answer = await ask({ title: t('goalEdit.deleteAsk'), message: t('goals.openMilestoneTasksAreRemovedCompleted'), confirmLabel: t('common.delete'), danger: true });
    if (answer === false) return;
    store.getState().deleteGoal(goal.id);
    photo.cancelled();
    if (validCountdownImage(goal.photo)) void deletePhoto(goal.photo);
    onClose();
  };
  const togglePause = () => {
    if (!goal) return;
    const s = store.getState();
    s.updateGoal(goal.id, { active: !goal.active });
    if (!goal.active) s.ensureGoalTasks();
  };

  const items = bucketItems(lists.values()).open;
  const towards = goal?.bucketId ? lists.get(goal.bucketId) : undefined;
  const offered = towards && !items.includes(towards) ? [...items, towards] : items;
  const refusal = goalFormRefusal(form);
  const hint = counting ? planHint(form, now, counted) : null;
  const currentTotal = goal ? milestoneFigures(goal, tasks).last : Math.max(0, typedWhole(form.startValue) ?? 0);
  const dates = (
    <div className="goal-editor__row">
      <Row label={t('goalEdit.from')}>
        <DateField className="field" value={form.startDate} onChange={(v) => set({ startDate: v })} />
      </Row>
      <Row label={t('goalEdit.until')}>
        <DateField className="field" value={form.endDate} onChange={(v) => set({ endDate: v })} />
      </Row>
    </div>
  );
  const weekdays = (label: string) => (
    <Row label={label}>
      <select className="field" value={form.weekday} onChange={(e) => set({ weekday: Number(e.target.value) })}>
        {WEEKDAY_LONG.map((name, i) => (
          <option key={name} value={i}>
            {name}
          </option>
        ))}
      </select>
    </Row>
  );
  const everySelect = (label: string, value: GoalEvery) => (
    <Row label={label}>
      <select className="field" value={value} onChange={(e) => set({ every: e.target.value as GoalEvery })}>
        {EVERY.map((e) => (
          <option key={e} value={e}>
            {t(EVERY_LABEL[e])}
          </option>
        ))}
      </select>
    </Row>
  );

  return (
    <ModalDialog open title={t(isNew ? 'goalEdit.new' : 'goalEdit.edit')} width={520} staysOpen onClose={close}>
      <form
        className="editor goal-editor"
        onSubmit={(e) => {
          e.preventDefault();
          save();
        }}
      >
        <Row label={t('goalEdit.title')}>
          <input className="field" value={form.title} placeholder={t(isNew ? 'goalEdit.titlePlaceholder' : 'goalEdit.titlePlaceholderEdit')} onChange={(e) => typeTitle(e.target.value)} />
        </Row>
        {isNew && filled && (
          <p className="goal-editor__filled" role="status">
            {t('goalEdit.filled')}
          </p>
        )}
        {isNew && (
          <div className="goal-editor__kinds" role="radiogroup" aria-label={t('goalEdit.kind')}>
            {(['count', 'done'] as const).map((kind) => (
              <button
                key={kind}
                type="button"
                role="radio"
                aria-checked={form.kind === kind}
                className={form.kind === kind ? 'goal-editor__kind goal-editor__kind--on' : 'goal-editor__kind'}
                onClick={() => set({ kind })}
              >
                {t(kind === 'count' ? 'goalEdit.kindCount' : 'goalEdit.kindDone')}
              </button>
            ))}
          </div>
        )}
        {isNew && form.kind === 'done' && <p className="hint">{t('goals.kind.doneHint')}</p>}
        {isNew && counting && form.title.trim() === '' && (
          <div className="goal-editor__starters" role="group" aria-labelledby={`${ids}-starters`}>
            <span className="field-row__label" id={`${ids}-starters`}>
              {t('goalEdit.starters')}
            </span>
            {resolutionStarters().map((s) => (
              <button key={s.id} type="button" className="chip" onClick={() => typeTitle(s.title)}>
                {s.title}
              </button>
            ))}
          </div>
        )}
        {counting ? (
          <>
            <div className="goal-editor__row goal-editor__row--three">
              <Row label={t('goalEdit.target')}>
                <input className="field" inputMode="numeric" value={form.target} placeholder={t('goalEdit.example', { example: '1200' })} onChange={(e) => set({ target: e.target.value })} />
              </Row>
              <Row label={t('goalEdit.unit')}>
                <input className="field" value={form.unit} placeholder={t('goalEdit.example', { example: t('goalEdit.exampleUnit') })} onChange={(e) => set({ unit: e.target.value })} />
              </Row>
              <Row label={t('goalEdit.alreadyDone')}>
                <input className="field" inputMode="numeric" value={form.startValue} onChange={(e) => set({ startValue: e.target.value })} />
              </Row>
            </div>
            {dates}
            <div className="goal-editor__row goal-editor__row--three">
              {everySelect(t('goalEdit.every'), plan.every)}
              <Row label={t(PER_LABEL[plan.every])}>
                <input
                  className="field"
                  inputMode="numeric"
                  value={form.perWeek}
                  placeholder={(typedWhole(form.target) ?? 0) >= 1 ? String(plan.suggested) : ''}
                  onChange={(e) => set({ perWeek: e.target.value })}
                />
              </Row>
              {weekdays(t('goalEdit.dueOn'))}
            </div>
            {hint && hint.text && (
              <p className="hint goal-editor__plan">
                {hint.text}
                {hint.use !== null && (
                  <button type="button" className="link-btn" onClick={() => set({ perWeek: '' })}>
                    {t('goalEdit.use', { number: String(hint.use) })}
                  </button>
                )}
              </p>
            )}
          </>
        ) : (
          <>
            {dates}
            <StepsEditor form={form} set={set} />
            <Switch label={t('goalEdit.checkIn')} hint={t('goals.checkInHint')} checked={form.checkIn} onChange={(checkIn) => set({ checkIn })} />
            {form.checkIn && (
              <div className="goal-editor__row">
                {everySelect(t('goalEdit.checkInEvery'), form.every || 'week')}
                {weekdays(t('goalEdit.checkInDue'))}
              </div>
            )}
          </>
        )}
        {refusal && (
          <p className="goal-editor__refusal" role="alert">
            {refusal}
          </p>
        )}
        {goal && counting && <History goal={goal} />}
        {counting ? (
          <Switch label={t('goalEdit.showAllWeek')} hint={t('goals.showAllWeekHint')} checked={form.showAllWeek} onChange={(showAllWeek) => set({ showAllWeek })} />
        ) : (
          <Switch label={t('goalEdit.showOnToday')} hint={t('goals.showOnTodayHint')} checked={form.showAllWeek} onChange={(showAllWeek) => set({ showAllWeek })} />
        )}
        {counting && (
          <Row label={t('goalEdit.milestoneTitle')}>
            <input className="field" value={form.milestoneTitle} placeholder={form.title.trim() || t('goalEdit.milestonePlaceholder')} onChange={(e) => set({ milestoneTitle: e.target.value })} />
            <span className="hint">{milestonePreview(form, currentTotal, now)}</span>
          </Row>
        )}
        {offered.length > 0 && (
          <Row label={t('goalEdit.towards')}>
            <select className="field" value={form.bucketId} onChange={(e) => set({ bucketId: e.target.value })}>
              <option value="">{t('goalEdit.none')}</option>
              {offered.map((item) => (
                <option key={item.id} value={item.id}>
                  {`${item.icon ?? '🌍'} ${item.name}`}
                </option>
              ))}
            </select>
          </Row>
        )}
        <LookFields icon={form.icon} icons={EDITOR_ICONS} onIcon={(icon) => set({ icon })} color={form.color} onColor={(color) => set({ color })} photo={photo} />
        {copying && <p className="hint">{t('countdownPhoto.busy')}</p>}
        <footer className="editor__actions">
          {goal && (
            <>
              <button type="button" className="btn btn--danger editor__left" onClick={() => void remove()}>
                {t('common.delete')}
              </button>
              {form.kind === 'done' && computeGoalProgress(goal, tasks, now).finished && (
                <button type="button" className="btn" onClick={() => store.getState().setGoalDone(goal.id, false)}>
                  {t('goalEdit.notDone')}
                </button>
              )}
              <button type="button" className="btn" onClick={togglePause}>
                {t(goal.active ? 'goalEdit.pause' : 'goalEdit.resume')}
              </button>
            </>
          )}
          <button type="button" className="btn" onClick={close}>
            {t('common.cancel')}
          </button>
          <button type="submit" className="btn btn--primary" disabled={!goalFormSavable(form, now)}>
            {t(isNew ? 'goalEdit.create' : 'common.save')}
          </button>
        </footer>
      </form>
    </ModalDialog>
  );
}
