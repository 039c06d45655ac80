import { t } from '../i18n';
import type { Goal } from '../model';
import { ModalDialog } from '../shell';
import { store, type TaskSource } from '../store';
import { recoveryChoices } from './goalsPage';
import { goalRecovery } from './plan';

export interface RecoveryDialogProps {
  readonly goal: Goal | null;
  readonly tasks: TaskSource;
  readonly now: number;
  readonly onClose: () => void;
}

/** "Back on track": how far behind a resolution is and the ways to catch up, each a new plan. */
export function RecoveryDialog({ goal, tasks, now, onClose }: RecoveryDialogProps) {
  const recovery = goal ? goalRecovery(goal, tasks, now) : null;
  const shown = goal && recovery ? recoveryChoices(goal, recovery, now) : null;
  return (
    <ModalDialog open={shown !== null} title={t('goals.recover.title')} width={480} onClose={onClose}>
      {goal && shown && (
        <div className="goal-recover">
          {shown.lines.map((line) => (
            <p key={line}>{line}</p>
          ))}
          <ul className="goal-recover__choices">
            {shown.choices.map((choice) => (
              <li key={choice.label}>
                <button
                  type="button"
                  className="goal-recover__choice"
                  onClick={() => {
                    store.getState().replanGoal(goal.id, choice.patch);
                    onClose();
                  }}
                >
                  <b>{choice.label}</b>
                  {choice.detail && <span className="hint">{choice.detail}</span>}
                </button>
              </li>
            ))}
          </ul>
          <footer className="editor__actions">
            <button type="button" className="btn" onClick={onClose}>
              {t('common.cancel')}
            </button>
          </footer>
        </div>
      )}
    </ModalDialog>
  );
}
