import { Check, GripVertical, Plus } from 'lucide-react';
import { useState, type CSSProperties } from 'react';
import { t } from '../i18n';
import { formatDateShort, todayStr, type Goal, type List } from '../model';
import { pageLinks, uiStore } from '../shell';
import { store, type TaskSource } from '../store';
import { Popover, useOpenedFrom, type ArrangeGrip } from '../ui';
import { formatGoalAmount, goalNumber, goalUnit, isCurrencyUnit, readWhole } from './amounts';
import { CARD_STEP_KEYS, cardStep } from './cardKeys';
import { describeGoalPace, describeGoalProgress } from './describe';
import { addProgressUndoable, goalStatusLine, periodMilestoneDone, unitGoesFirst, unreadableNumberText } from './goalsPage';
import { nextMilestone, squeeze } from './milestones';
import { isJustDo } from './periods';
import { PhotoThumb } from './PhotoField';
import { goalRecovery } from './plan';
import { goalForecast, type GoalProgress } from './progress';

export interface GoalCardProps {
  readonly progress: GoalProgress;
  readonly tasks: TaskSource;
  readonly towards: List | null;
  readonly now: number;
  readonly grip: ArrangeGrip | null;
  readonly over: boolean;
  readonly onOpen: () => void;
  readonly onRecover: () => void;
  /** Moves the card one place back or on (Alt with an arrow on the card). */
  readonly onMove: (step: -1 | 1) => void;
}

function completeMilestone(taskId: string): void {
  pageLinks().playCompletionSound();
  store.getState().completeTask(taskId);
}

/** "Add progress": a number and Add; the toast takes it back. */
function AddProgress({ goal }: { readonly goal: Goal }) {
  const opened = useOpenedFrom();
  const [amount, setAmount] = useState('1');
  const first = unitGoesFirst(goal.unit);
  const typed = readWhole(amount);
  const unreadable = amount.trim() !== '' && typed === null;
  const add = () => {
    const n = typed ?? 0;
    if (!(n >= 1)) return;
    const added = addProgressUndoable(store.getState, goal.id, n, Date.now());
    opened.close();
    if (!added) return;
    const toast = () => uiStore.getState().showToast(t('goals.card.added', { amount: formatGoalAmount(n, goal.unit), title: goal.title }), { label: t('common.undo'), run: added.undo });
    toast();
    // The celebration that follows a finishing addition covers the toast; it comes back once that closes.
    if (added.finished) pageLinks().afterCelebration(goal.id, toast);
  };
  // A money symbol stands on whichever side the language puts it; other units follow the number.
  const unitText = isCurrencyUnit(goal.unit) ? goal.unit.trim() : goalUnit(typed ?? 0, goal.unit);
  const unit = <span className="goal__add-unit">{unitText}</span>;
  return (
    <>
      <button type="button" className="btn goal__btn" aria-expanded={opened.at !== null} onClick={(e) => opened.toggle(e.currentTarget)}>
        <Plus size={14} aria-hidden />
        {t('goals.card.addProgress')}
      </button>
      {opened.at && (
        <Popover anchor={opened.at} label={t('goals.card.addProgress')} align="start" onClose={opened.close}>
          <form
            className="goal__add"
            onSubmit={(e) => {
              e.preventDefault();
              add();
            }}
          >
            {first && unit}
            <input
              className="field goal__add-field"
              inputMode="numeric"
              value={amount}
              aria-label={t('goals.card.amount')}
              aria-invalid={unreadable}
              aria-describedby={unreadable ? `goal-add-${goal.id}` : undefined}
              autoFocus
              onChange={(e) => setAmount(e.target.value)}
            />
            {!first && unit}
            <button type="submit" className="btn btn--primary goal__btn" disabled={!((typed ?? 0) >= 1)}>
              {t('goals.card.add')}
            </button>
            {unreadable && (
              <p className="goal__add-error" id={`goal-add-${goal.id}`} role="alert">
                {unreadableNumberText(amount.trim())}
              </p>
            )}
          </form>
        </Popover>
      )}
    </>
  );
}

/** This period's milestone with its check, or what stands in for it. */
function PeriodLine({ progress, tasks, now }: { readonly progress: GoalProgress; readonly tasks: TaskSource; readonly now: number }) {
  const { goal, thisWeek } = progress;
  if (thisWeek) {
    const label = isJustDo(goal) ? t('goals.card.complete', { title: thisWeek.title }) : t('goals.card.completeWeek');
    return (
      <div className="goal__milestone">
        <button type="button" className="goal__check" aria-label={label} title={label} onClick={() => completeMilestone(thisWeek.id)}>
          <Check size={14} aria-hidden />
        </button>
        <button type="button" className="goal__milestone-title" onClick={() => uiStore.getState().selectTask(thisWeek.id)}>
          {thisWeek.title}
        </button>
        {thisWeek.due && <span className="goal__due">{formatDateShort(thisWeek.due.date, now)}</span>}
      </div>
    );
  }
  if (todayStr(now) < goal.startDate) return <p className="goal__line hint">{t('goals.card.startsOn', { date: formatDateShort(goal.startDate, now) })}</p>;
  if (!goal.active || progress.finished) return null;
  if (isJustDo(goal)) return goal.checkIn ? <p className="goal__line hint">{t('goals.card.checkedIn')}</p> : null;
  const next = nextMilestone(goal, tasks, now);
  const amount = next ? squeeze(`${goalNumber(next.left, goal.unit)} ${goalUnit(next.left, goal.unit)}`) : '';
  const nextText = next ? (next.date ? t('goals.card.next', { amount, date: formatDateShort(next.date, now) }) : t('goals.card.nextNoDate', { amount })) : null;
  // "Done" only when this period really had a milestone that is done.
  const doneText = periodMilestoneDone(progress, now) ? t('goals.card.milestoneDone') : null;
  const line = [doneText, nextText].filter((part): part is string => part !== null).join(' · ');
  return line ? <p className="goal__line hint">{line}</p> : null;
}

/** The steps of something to get done, and "Tick it off" once they are all ticked. */
function StepChecks({ goal }: { readonly goal: Goal }) {
  const steps = goal.steps ?? [];
  const allDone = steps.every((s) => s.done === true);
  return (
    <div className="goal__steps">
      {steps.map((step) => (
        <label key={step.id} className="goal__step">
          <input
            type="checkbox"
            checked={step.done === true}
            onChange={(e) => {
              if (e.target.checked) pageLinks().playCompletionSound();
              store.getState().setGoalStep(goal.id, step.id, e.target.checked);
            }}
          />
          <span>{step.title}</span>
        </label>
      ))}
      {allDone && (
        <button
          type="button"
          className="btn btn--primary goal__btn"
          onClick={() => {
            pageLinks().playCompletionSound();
            store.getState().setGoalDone(goal.id, true);
          }}
        >
          {t('goals.card.tickOff')}
        </button>
      )}
    </div>
  );
}

/** One resolution on the page: progress, pace, this period's milestone and what can be done about it. */
export function GoalCard({ progress, tasks, towards, now, grip, over, onOpen, onRecover, onMove }: GoalCardProps) {
  const { goal } = progress;
  const photo = goal.photo !== undefined && goal.photo !== null;
  const counting = !isJustDo(goal);
  const percent = Math.round(Math.min(1, progress.fraction) * 100);
  const line = goal.active ? describeGoalProgress(progress) : t('goals.card.paused', { progress: describeGoalProgress(progress) });
  const pace = counting ? describeGoalPace(progress, goalForecast(progress, now), now) : null;
  const recovery = counting && !progress.finished ? goalRecovery(goal, tasks, now) : null;
  const className = ['goal', photo && 'goal--photo', progress.finished && 'goal--done', !goal.active && 'goal--paused', over && 'goal--over'].filter(Boolean).join(' ');
  const head = (
    <>
      <span className="goal__icon" aria-hidden>
        {goal.icon}
      </span>
      <span className="goal__title">{goal.title}</span>
    </>
  );
  return (
    <li className="goal-grid__item" data-drop-target={`goal:${goal.id}`}>
      <article className={className} style={{ '--goal-color': goal.color } as CSSProperties} aria-label={goal.title}>
        {grip && (
          <span className="goal__grip" {...grip}>
            <GripVertical size={14} aria-hidden />
          </span>
        )}
        <button
          type="button"
          className="goal__open"
          aria-keyshortcuts={grip ? CARD_STEP_KEYS : undefined}
          onClick={onOpen}
          onKeyDown={(e) => {
            const step = grip ? cardStep(e) : null;
            if (step === null) return;
            e.preventDefault();
            const card = e.currentTarget;
            onMove(step);
            // The grid may move this card's node to its new place, which takes the focus away; it goes back.
            requestAnimationFrame(() => card.focus());
          }}
        >
          {photo ? (
            <span className="goal__banner">
              <PhotoThumb image={goal.photo} className="goal__photo" />
              <span className="goal__banner-text">
                <span className="goal__head">{head}</span>
                {towards && <span className="goal__towards">{t('goals.card.towards', { title: `${towards.icon ?? '🌍'} ${towards.name}` })}</span>}
              </span>
            </span>
          ) : (
            <span className="goal__head">{head}</span>
          )}
          <span className="goal__summary">
            <span>{line}</span>
            <b className="goal__percent">{percent}%</b>
          </span>
        </button>
        <div className="goal__bar" role="progressbar" aria-label={goal.title} aria-valuemin={0} aria-valuemax={100} aria-valuenow={percent}>
          <span className="goal__fill" style={{ width: `${percent}%` }} />
          {counting && !progress.finished && (
            <span className="goal__expected" style={{ left: `${Math.round(progress.expectedFraction * 100)}%` }} title={t('goals.card.expected')} aria-label={t('goals.card.expected')} role="img" />
          )}
        </div>
        <p className={`goal__status${progress.paceDelta < 0 && counting && !progress.finished ? ' goal__status--behind' : ''}`}>{goalStatusLine(progress, now)}</p>
        {pace && <p className="goal__line hint">{pace}</p>}
        <PeriodLine progress={progress} tasks={tasks} now={now} />
        {!counting && !progress.finished && <StepChecks goal={goal} />}
        {counting && !progress.finished && (
          <div className="goal__actions">
            <AddProgress goal={goal} />
            {recovery && (
              <button type="button" className="btn goal__btn" onClick={onRecover}>
                {t('goals.card.recover')}
              </button>
            )}
          </div>
        )}
      </article>
    </li>
  );
}
