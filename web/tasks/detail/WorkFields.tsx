import { Minus, Plus } from 'lucide-react';
import { useState } from 'react';
import { t } from '../../i18n';
import { PERCENT_TARGET, describeTargetPace, formatMinutes, isPercentTarget, progressStep, targetPace, taskFocus, taskProgress, taskStep, type Task } from '../../model';
import { useCommitOnUnmount } from '../../shell';
import { store, useVesk } from '../../store';
import { ProgressSlider } from '../TaskMenu';
import { IconButton } from '../../ui';

const LOG_CHOICES = [15, 30, 60];
const LOG_MAX = 1440;

/** What "each tick adds" becomes: a whole number from 1 to the target, or null for automatic. */
export function typedStep(text: string, target: number): number | null {
  const n = typedAmount(text);
  return n === null ? null : Math.min(n, target);
}

/** A whole amount of at least 1 from typed text, commas ignored, rounded; null otherwise (0.4 would round to 0). */
export function typedAmount(text: string): number | null {
  const n = Math.round(Number(text.replace(/,/g, '').trim()));
  return text.trim() !== '' && Number.isFinite(n) && n >= 1 ? n : null;
}

function TargetEditor({ task, onDone }: { readonly task: Task; readonly onDone: () => void }) {
  const [amount, setAmount] = useState(task.target ? String(task.target) : '');
  const [unit, setUnit] = useState(task.targetUnit ?? '');
  const value = typedAmount(amount);
  const refused = amount.trim() !== '' && value === null;
  const errorId = `target-amount-error-${task.id}`;
  return (
    <div className="field-row">
      <input
        aria-label={t('detail.targetAmount')}
        inputMode="numeric"
        value={amount}
        autoFocus
        aria-invalid={refused || undefined}
        aria-describedby={refused ? errorId : undefined}
        onChange={(e) => setAmount(e.target.value)}
      />
      <input aria-label={t('detail.targetUnit')} placeholder={t('detail.targetUnit')} value={unit} onChange={(e) => setUnit(e.target.value)} />
      <button
        type="button"
        disabled={value === null}
        onClick={() => {
          if (value === null) return;
          store.getState().updateTask(task.id, { target: value, targetUnit: unit.trim() || null, progress: task.progress ?? 0 });
          onDone();
        }}
      >
        {t('detail.save')}
      </button>
      <button type="button" onClick={onDone}>
        {t('common.cancel')}
      </button>
      {refused && (
        <span id={errorId} className="field-row__error" role="alert">
          {t('detail.targetAmountWhole')}
        </span>
      )}
      <p className="hint">{t('taskDetail.progressReachingTargetTicksOff')}</p>
      {task.target !== null && (
        <button
          type="button"
          className="link-button danger"
          onClick={() => {
            store.getState().updateTask(task.id, { target: null, targetUnit: null, progress: null, targetStep: null });
            onDone();
          }}
        >
          {t('detail.removeTarget')}
        </button>
      )}
    </div>
  );
}

/** A target with its progress, or the offers to set one. */
export function TargetField({ task, now, mayEdit }: { readonly task: Task; readonly now: number; readonly mayEdit: boolean }) {
  const [editing, setEditing] = useState(false);
  if (editing) return <TargetEditor task={task} onDone={() => setEditing(false)} />;
  const progress = taskProgress(task);
  if (!task.target || !progress || progress.kind !== 'target') {
    if (!mayEdit) return null;
    return (
      <div className="field-row">
        <span className="field-row__label">{t('detail.target')}</span>
        <button type="button" className="link-button" onClick={() => setEditing(true)}>
          {t('detail.setTarget')}
        </button>
        <button type="button" className="link-button" onClick={() => store.getState().updateTask(task.id, { target: PERCENT_TARGET.target, targetUnit: PERCENT_TARGET.unit, progress: 0 })}>
          {t('detail.trackPercent')}
        </button>
      </div>
    );
  }
  const step = taskStep(task) || 1;
  const pace = describeTargetPace(task, now);
  const status = targetPace(task, now)?.status;
  return (
    <div className="task-detail__target">
      <div className="field-row">
        <span className="field-row__label">{t('detail.target')}</span>
        <IconButton label={t('detail.less', { step })} icon={Minus} small disabled={progress.done <= 0} onClick={() => store.getState().addTaskProgress(task.id, -step)} />
        <ProgressSlider key={`${task.id}:${task.progress ?? 0}`} task={task} />
        <IconButton label={t('detail.more', { step })} icon={Plus} small disabled={progress.done >= progress.total} onClick={() => store.getState().addTaskProgress(task.id, step)} />
        {!isPercentTarget(task) && <span className="hint">{`${Math.round(progress.fraction * 100)}%`}</span>}
        <button type="button" className="link-button" onClick={() => setEditing(true)}>
          {t('detail.editTarget')}
        </button>
      </div>
      {mayEdit && (
        <div className="field-row">
          <span className="field-row__label" aria-hidden>
            {t('taskDetail.addAmount')}
          </span>
          <AmountField task={task} />
          <StepField key={`${task.id}:${task.targetStep ?? ''}`} task={task} />
        </div>
      )}
      {mayEdit && task.status === 'open' && (
        <button type="button" className="link-button" onClick={() => store.getState().completeTask(task.id)}>
          {t('detail.finishNow')}
        </button>
      )}
      <p className={status ? `hint target-pace target-pace--${status}` : 'hint'}>{pace || t('detail.noPace')}</p>
    </div>
  );
}

/** Adds any typed amount on Enter. */
function AmountField({ task }: { readonly task: Task }) {
  const [text, setText] = useState('');
  return (
    <input
      className="number-field"
      inputMode="numeric"
      aria-label={t('taskDetail.addAmount')}
      placeholder="+"
      value={text}
      onChange={(e) => setText(e.target.value)}
      onKeyDown={(e) => {
        const amount = typedAmount(text);
        if (e.key === 'Enter' && amount !== null) {
          store.getState().addTaskProgress(task.id, amount);
          setText('');
        } else if (e.key === 'Escape') setText('');
      }}
    />
  );
}

/** How much one tick adds, saved on leaving; empty goes back to the automatic step. */
function StepField({ task }: { readonly task: Task }) {
  const target = task.target ?? 0;
  const [text, setText] = useState(task.targetStep ? String(task.targetStep) : '');
  const save = () => {
    const step = typedStep(text, target);
    if (step !== (task.targetStep ?? null)) store.getState().updateTask(task.id, { targetStep: step });
    setText(step === null ? '' : String(step));
  };
  useCommitOnUnmount(save);
  return (
    <label className="field-row target-step">
      <span className="field-row__label">{t('taskDetail.eachTickAdds')}</span>
      <input
        className="number-field"
        inputMode="numeric"
        value={text}
        placeholder={String(progressStep(target))}
        onChange={(e) => setText(e.target.value)}
        onBlur={save}
        onKeyDown={(e) => e.key === 'Enter' && save()}
      />
      <span>{t('taskDetail.onTheList', { unit: task.targetUnit ?? '' }).trim()}</span>
    </label>
  );
}

/** Focus time logged on the task, and logging more by hand. */
export function FocusFields({ task, showToast, mayEdit }: { readonly task: Task; readonly showToast: (text: string, action?: { label: string; run: () => void }) => void; readonly mayEdit: boolean }) {
  const focusSessions = useVesk((s) => s.focusSessions);
  const [custom, setCustom] = useState('');
  const focus = taskFocus(task, focusSessions.values());
  const log = (minutes: number) => {
    const session = store.getState().logTime(task.id, minutes);
    if (session) showToast(t('detail.logged', { minutes: formatMinutes(minutes) }), { label: t('detail.undo'), run: () => store.getState().deleteFocusSession(session.id) });
  };
  const typed = Number(custom);
  const valid = Number.isInteger(typed) && typed >= 1 && typed <= LOG_MAX;
  return (
    <>
      {focus && focus.minutes > 0 && (
        <div className="field-row">
          <span className="hint">
            {focus.estimate === null
              ? t('detail.focused', { minutes: formatMinutes(focus.minutes) })
              : t(focus.over ? 'detail.focusedOver' : 'detail.focusedOf', {
                  minutes: formatMinutes(focus.minutes),
                  estimate: formatMinutes(focus.estimate),
                  over: formatMinutes(focus.minutes - focus.estimate),
                })}
          </span>
          {focus.fraction !== null && <progress max={1} value={focus.fraction} aria-hidden />}
        </div>
      )}
      {mayEdit && (
        <div className="field-row">
          <span className="field-row__label">{t('detail.logTime')}</span>
          {LOG_CHOICES.map((m) => (
            <button key={m} type="button" className="chip" onClick={() => log(m)}>
              {formatMinutes(m)}
            </button>
          ))}
          <input
            type="number"
            min={1}
            max={LOG_MAX}
            aria-label={t('detail.logMinutes')}
            value={custom}
            onChange={(e) => setCustom(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === 'Enter' && valid) {
                log(typed);
                setCustom('');
              } else if (e.key === 'Escape') setCustom('');
            }}
          />
        </div>
      )}
      {task.postponeCount >= 2 && (
        <p className="hint">
          {t('detail.postponed', { count: task.postponeCount })} {task.postponeCount >= 4 && t('detail.worthBreakingUp')}
        </p>
      )}
    </>
  );
}
