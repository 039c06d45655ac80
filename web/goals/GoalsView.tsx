import { ChevronLeft, ChevronRight, Plus, RotateCcw, Share2 } from 'lucide-react';
import { Suspense, useEffect, useMemo, useState, type CSSProperties } from 'react';
import { t } from '../i18n';
import { bucketItems, shelfOpen, todayStr, type Goal } from '../model';
import { DrawerButton, pageLinks, uiStore, useNow, useUi } from '../shell';
import { store, useVesk } from '../store';
import { IconButton, useArrange } from '../ui';
import { steppedOrder } from './cardKeys';
import { CarryOverList } from './CarryOverList';
import { GoalCard } from './GoalCard';
import { GoalEditor, type GoalEditorStart } from './GoalEditor';
import { readShelfChoice, writeShelfChoice } from './goalsPage';
import { parseResolution } from './parseResolution';
import { PhotoThumb } from './PhotoField';
import { computeGoalProgress } from './progress';
import { goalYearRange, goalsInYear, liveGoals, openingYear } from './readers';
import { RecoveryDialog } from './RecoveryDialog';
import { planningYear, resolutionStarters } from './yearPlan';
import './goals.css';
import './goalsPage.css';

type Finished = readonly { readonly goal: Goal; readonly at: number; readonly line: string }[];

/** The resolutions finished in the year, as the celebrations know them; worked out again when the store changes. */
function useFinishedInYear(year: number): Finished {
  const goals = useVesk((s) => s.goals);
  const tasks = useVesk((s) => s.tasks);
  const [finished, setFinished] = useState<Finished>([]);
  useEffect(() => {
    let current = true;
    void pageLinks()
      .finishedInYear(year)
      .then((list) => {
        if (current) setFinished(list);
      });
    return () => {
      current = false;
    };
  }, [year, goals, tasks]);
  return finished;
}

function Shelf({
  year,
  finished,
  now,
  onShare,
  onOpen,
}: {
  readonly year: number;
  readonly finished: Finished;
  readonly now: number;
  readonly onShare: (goalId: string) => void;
  /** Opens a finished resolution in its editor, where it can be taken back ("Not done yet"). */
  readonly onOpen: (goal: Goal) => void;
}) {
  const [choice, setChoice] = useState(readShelfChoice);
  if (finished.length === 0) return null;
  const open = shelfOpen(finished, choice, now);
  const toggle = () => {
    writeShelfChoice(!open, Date.now());
    setChoice(readShelfChoice());
  };
  return (
    <section className="goal-shelf" aria-labelledby="goal-shelf-title">
      <header className="goal-shelf__header">
        <h2 className="goal-page__section" id="goal-shelf-title">
          {t('goals.shelf.title', { year, count: finished.length })}
        </h2>
        <button type="button" className="btn goal__btn" aria-expanded={open} onClick={toggle}>
          {t(open ? 'goals.shelf.hide' : 'goals.shelf.show')}
        </button>
      </header>
      {open && (
        <ul className="goal-shelf__list">
          {finished.map(({ goal, line }) => (
            <li key={goal.id} className="goal-trophy" style={{ '--goal-color': goal.color } as CSSProperties}>
              <span className="goal-trophy__ring" aria-hidden>
                {goal.photo ? <PhotoThumb image={goal.photo} className="goal-trophy__photo" /> : goal.icon}
              </span>
              <button type="button" className="goal-trophy__text goal-row-button" onClick={() => onOpen(goal)}>
                <b>{goal.title}</b>
                <span className="hint">{line}</span>
              </button>
              <IconButton label={t('goals.shelf.again', { title: goal.title })} icon={RotateCcw} iconSize={14} onClick={() => pageLinks().showCelebration('goal', goal.id)} />
              <IconButton label={t('goals.shelf.share', { title: goal.title })} icon={Share2} iconSize={14} onClick={() => onShare(goal.id)} />
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}

function StartPanel({ year, planning, onStart }: { readonly year: number; readonly planning: boolean; readonly onStart: (start: GoalEditorStart) => void }) {
  const lists = useVesk((s) => s.lists);
  const items = planning ? bucketItems(lists.values()).open : [];
  return (
    <section className="goal-start" aria-labelledby="goal-start-title">
      <h2 id="goal-start-title">{planning ? t('goals.plan.title', { year }) : t('goals.start.oneBigThing')}</h2>
      <p>{t('goals.aResolutionIsANumericTarget')}</p>
      <p className="hint">{t('goals.start.hint')}</p>
      <ul className="goal-start__starters">
        {resolutionStarters().map((s) => (
          <li key={s.id}>
            <button type="button" className="goal-start__starter" onClick={() => onStart({ goal: null, title: s.title })}>
              <span aria-hidden>{parseResolution(s.title, { now: Date.now() }).icons[0] ?? '🎯'}</span>
              {s.title}
            </button>
          </li>
        ))}
        <li>
          <button type="button" className="goal-start__starter goal-start__starter--own" onClick={() => onStart({ goal: null })}>
            <Plus size={16} aria-hidden />
            {t('goals.start.own')}
          </button>
        </li>
      </ul>
      {items.length > 0 && (
        <>
          <h3 className="goal-page__section">{t('goals.start.bucket')}</h3>
          <ul className="goal-start__starters">
            {items.map((item) => (
              <li key={item.id}>
                <button type="button" className="goal-start__starter" onClick={() => onStart({ goal: null, title: item.name, bucketId: item.id })}>
                  <span aria-hidden>{item.icon ?? '🌍'}</span>
                  {item.name}
                </button>
              </li>
            ))}
          </ul>
        </>
      )}
    </section>
  );
}

/** The resolutions page: one year's resolutions as cards, its shelf of finished ones, and the way to plan it. */
export function GoalsView() {
  const now = useNow();
  const thisYear = Number(todayStr(now).slice(0, 4));
  const goals = useVesk((s) => s.goals);
  const tasks = useVesk((s) => s.tasks);
  const lists = useVesk((s) => s.lists);
  const intent = useUi((s) => s.goalsIntent);
  // Opened on a year that holds the person's resolutions, so one planned for next year is found.
  const [year, setYear] = useState(() => openingYear(liveGoals(store.getState().goals), now));
  const [editing, setEditing] = useState<GoalEditorStart | null>(null);
  const [recovering, setRecovering] = useState<string | null>(null);
  const [sharing, setSharing] = useState<string | null>(null);

  useEffect(() => {
    if (!intent) return;
    uiStore.setState({ goalsIntent: null });
    setYear(intent.year ?? Number(todayStr().slice(0, 4)));
    if (intent.title || intent.draft) {
      setEditing({
        goal: null,
        ...(intent.title ? { title: intent.title } : {}),
        ...(intent.draft ? { draft: { notes: '', ...intent.draft } } : {}),
        ...(intent.bucketId ? { bucketId: intent.bucketId } : {}),
      });
    }
  }, [intent]);

  const live = useMemo(() => liveGoals(goals), [goals]);
  const range = goalYearRange(live, now);
  const finished = useFinishedInYear(year);
  const shelved = new Set(finished.map((f) => f.goal.id));
  const shown = goalsInYear(live, year).filter((g) => !shelved.has(g.id));
  const ids = shown.map((g) => g.id);
  const arrange = (order: string[] | null) => {
    if (order) store.getState().arrangeGoals(order);
  };
  const { grip, over } = useArrange('goal', ids, arrange);
  const planYear = planningYear(now);
  const planning = year === planYear || year > thisYear;
  const empty = goalsInYear(live, year).length === 0;
  const openItems = bucketItems(lists.values()).open;
  const carrying = year === planYear || year === thisYear + 1;
  const { CelebrationShare } = pageLinks();
  const recoveringGoal = recovering ? (goals.get(recovering) ?? null) : null;

  return (
    <main className="page goal-page" data-page="goals">
      <header className="goal-page__header">
        <DrawerButton />
        <h1>{t('common.resolutions')}</h1>
        <div className="goal-year" role="group" aria-label={t('goals.page.year')}>
          <IconButton label={t('goals.page.previousYear')} icon={ChevronLeft} disabled={year <= range.from} onClick={() => setYear(year - 1)} />
          <span className="goal-year__value">{year}</span>
          <IconButton label={t('goals.page.nextYear')} icon={ChevronRight} disabled={year >= range.to} onClick={() => setYear(year + 1)} />
        </div>
        <span className="goal-page__spacer" />
        <button type="button" className="btn btn--primary" onClick={() => setEditing({ goal: null })}>
          <Plus size={16} aria-hidden />
          {t('goalEdit.new')}
        </button>
      </header>
      <Shelf year={year} finished={finished} now={now} onShare={setSharing} onOpen={(goal) => setEditing({ goal })} />
      {empty && <StartPanel year={year} planning={planning} onStart={setEditing} />}
      {carrying && <CarryOverList year={year} now={now} title={t('goals.carry.title', { year: year - 1 })} onAgain={(draft) => setEditing({ goal: null, draft })} />}
      {shown.length > 0 && (
        <ul className="goal-grid" aria-label={t('goals.cardsLabel')}>
          {shown.map((goal) => (
            <GoalCard
              key={goal.id}
              progress={computeGoalProgress(goal, tasks, now)}
              tasks={tasks}
              towards={openItems.find((l) => l.id === goal.bucketId) ?? null}
              now={now}
              grip={grip(goal.id, goal.title)}
              over={over === `goal:${goal.id}`}
              onOpen={() => setEditing({ goal })}
              onRecover={() => setRecovering(goal.id)}
              onMove={(step) => arrange(steppedOrder(ids, goal.id, step))}
            />
          ))}
        </ul>
      )}
      <GoalEditor start={editing} year={year} onClose={() => setEditing(null)} />
      <RecoveryDialog goal={recoveringGoal} tasks={tasks} now={now} onClose={() => setRecovering(null)} />
      {sharing && (
        <Suspense fallback={null}>
          <CelebrationShare kind="goal" id={sharing} onClose={() => setSharing(null)} />
        </Suspense>
      )}
    </main>
  );
}
