import { useMemo } from 'react';
import { t } from '../i18n';
import { groupByQuadrant, liveTasks, QUADRANTS, sortOpenTasks, todayStr, withoutWaiting } from '../model';
import { DrawerButton, useNow } from '../shell';
import { useVesk } from '../store';
import { DragHandleContext, useDragDrop } from '../ui';
import { DragLayer } from './DragLayer';
import { quadrantOfTarget, dropOnQuadrant } from './matrixDrop';
import { useShowMore } from './ShowMoreButton';
import { TaskMenu } from './TaskMenu';
import { TaskRows } from './TaskRows';
import './taskList.css';

/** The four quadrants of urgency and importance, with tasks dragged between them. */
export function MatrixView() {
  const tasks = useVesk((s) => s.tasks);
  const now = useNow();
  const today = todayStr(now);
  const quadrants = useMemo(() => {
    const open = liveTasks({ tasks }).filter((task) => task.status === 'open');
    return groupByQuadrant(sortOpenTasks(withoutWaiting(open, tasks, today)), now);
  }, [tasks, today, now]);
  // Quadrants draw their rows in steps, as the list page's groups do: a store of many thousands of
  // open tasks would otherwise be drawn whole before the page shows.
  const groups = useMemo(() => QUADRANTS.map((q) => ({ key: q.id, tasks: quadrants[q.id] })), [quadrants]);
  const { drawn, showMore } = useShowMore(groups, 'matrix');
  const { over, dragHandle } = useDragDrop({
    onDrop(id, target) {
      const quadrant = quadrantOfTarget(target.target, tasks, now);
      if (quadrant) dropOnQuadrant(id, quadrant, now);
    },
  });
  const overQuadrant = over ? quadrantOfTarget(over, tasks, now) : null;

  return (
    <main className="page page--matrix" data-page="matrix">
      <header className="task-list__header">
        <DrawerButton />
        <h1 className="task-list__title">{t('matrix.title')}</h1>
        <span className="task-list__date">{t('matrix.note')}</span>
      </header>
      <DragHandleContext.Provider value={dragHandle}>
        <div className="matrix">
          {QUADRANTS.map((q) => {
            const rows = quadrants[q.id];
            const name = t(q.label);
            return (
              <section key={q.id} className={`matrix__quadrant matrix__quadrant--${q.id}${overQuadrant === q.id ? ' matrix__quadrant--over' : ''}`} data-drop-target={q.id} aria-label={name}>
                <div className="section-head">
                  <h2 className="section-head__name">{name}</h2>
                  <span className="section-head__count">{t('matrix.count', { count: rows.length })}</span>
                </div>
                <p className="matrix__hint">{t(`${q.label}Hint`)}</p>
                {rows.length === 0 ? (
                  <p className="section__empty">{t('matrix.nothingHere')}</p>
                ) : (
                  <TaskRows tasks={rows} drawn={drawn(q.id)} onShowMore={() => showMore(q.id)} dayShown={null} showList now={now} label={name} />
                )}
              </section>
            );
          })}
        </div>
      </DragHandleContext.Provider>
      <DragLayer />
      <TaskMenu />
    </main>
  );
}
