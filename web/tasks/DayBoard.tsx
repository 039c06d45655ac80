import { useMemo } from 'react';
import { t } from '../i18n';
import { openCountOf, type View } from '../model';
import { CalendarDayEvents } from '../shell';
import { AddTaskField } from './AddTaskField';
import { BOARD_COLUMN_FIRST, type DayColumn } from './layout';
import { useShowMore } from './ShowMoreButton';
import { TaskRows } from './TaskRows';
import { drawnIds, useSelectable } from './useSelectable';

export interface DayBoardProps {
  readonly columns: readonly DayColumn[];
  readonly view: View;
  readonly now: number;
}

/** The days of a day view side by side: overdue first, then one column per day. */
export function DayBoard({ columns, now }: DayBoardProps) {
  const { drawn, showMore, counts } = useShowMore(columns, 'dayboard', { each: BOARD_COLUMN_FIRST });
  const ids = useMemo(() => drawnIds(columns, counts), [columns, counts]);
  useSelectable(ids);
  return (
    <div className="board board--days">
      {columns.map((c) => {
        const open = openCountOf(c.tasks);
        const classes = ['board__column', c.today && 'board__column--today', c.overdue && 'board__column--overdue'].filter(Boolean).join(' ');
        return (
          <section key={c.key} className={classes} aria-label={c.label} data-drop-target={`section:${c.key}`} data-task-zone={c.day ?? c.key}>
            <div className="section-head">
              <h3 className="section-head__name">{c.label}</h3>
              {open > 0 && <span className="section-head__count">{t('dayBoard.toDo', { count: open })}</span>}
            </div>
            <div className="board__cards">
              {c.day && <CalendarDayEvents day={c.day} label={t('calendar.eventsOn', { day: c.label })} />}
              {c.tasks.length === 0 ? (
                <p className="section__empty">{t('dayBoard.nothingPlanned')}</p>
              ) : (
                <TaskRows tasks={c.tasks} drawn={drawn(c.key)} onShowMore={() => showMore(c.key)} dayShown={c.day} showList now={now} label={c.label} />
              )}
            </div>
            {c.day && (
              <AddTaskField className="add-task--column" label={t('dayBoard.addTo', { day: c.label })} placeholder={t('dayBoard.add')} defaults={{ defaultDue: { date: c.day, time: null } }} />
            )}
          </section>
        );
      })}
    </div>
  );
}
