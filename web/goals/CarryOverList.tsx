import { t } from '../i18n';
import { useVesk } from '../store';
import { describeGoalProgress } from './describe';
import { carryOverGoals, goalDraftFrom, type GoalDraftFields } from './yearPlan';
import './goalsPage.css';

export interface CarryOverListProps {
  /** The year the unfinished resolutions of the year before would be taken into. */
  readonly year: number;
  readonly now: number;
  /** "Go again": a new resolution for `year`, drafted from the old one. */
  readonly onAgain: (draft: GoalDraftFields) => void;
  /** A heading: the list then stands in its own section. */
  readonly title?: string;
}

/** Last year's unfinished resolutions, each with "Go again"; nothing when there are none. */
export function CarryOverList({ year, now, onAgain, title }: CarryOverListProps) {
  const goals = useVesk((s) => s.goals);
  const tasks = useVesk((s) => s.tasks);
  const carry = carryOverGoals(goals, tasks, year, now);
  if (carry.length === 0) return null;
  const list = (
    <ul className="goal-carry__list">
      {carry.map((p) => (
        <li key={p.goal.id} className="goal-carry__row">
          <span aria-hidden>{p.goal.icon}</span>
          <span className="goal-carry__text">
            <b>{p.goal.title}</b>
            <span className="hint">{describeGoalProgress(p)}</span>
          </span>
          <button type="button" className="btn goal__btn" aria-label={t('goals.carry.againLabel', { title: p.goal.title })} onClick={() => onAgain(goalDraftFrom(p.goal, year, now))}>
            {t('goals.carry.again')}
          </button>
        </li>
      ))}
    </ul>
  );
  if (title === undefined) return list;
  return (
    <section className="goal-carry" aria-labelledby="goal-carry-title">
      <h2 className="goal-page__section" id="goal-carry-title">
        {title}
      </h2>
      {list}
    </section>
  );
}
