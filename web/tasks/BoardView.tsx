import { Fragment, useMemo } from 'react';
import { t } from '../i18n';
import { groupBySection, listSections, type Task } from '../model';
import { AddTaskField } from './AddTaskField';
import { BOARD_COLUMN_FIRST } from './layout';
import { AddSectionField, SectionHead } from './SectionParts';
import { AddSectionAtEnd, groupKey, sectionAfter, type SectionsLayoutProps } from './SectionsLayout';
import { useShowMore } from './ShowMoreButton';
import { TaskRows } from './TaskRows';
import { drawnIds, useSelectable } from './useSelectable';

export type BoardViewProps = SectionsLayoutProps;

/** A list's sections side by side, the unsectioned column always first. */
export function BoardView({ list, tasks, canEdit, now, addPlace, setAddPlace }: BoardViewProps) {
  const columns = useMemo(() => {
    const groups = groupBySection(list, tasks);
    const withLoose = groups[0]?.section === null ? groups : [{ section: null, tasks: [] as Task[] }, ...groups];
    return withLoose.map((g) => ({ ...g, key: groupKey(g.section?.id ?? null) }));
  }, [list, tasks]);
  const { drawn, showMore, counts } = useShowMore(columns, list.id, { each: BOARD_COLUMN_FIRST });
  const ids = useMemo(() => drawnIds(columns, counts), [columns, counts]);
  useSelectable(ids);
  const hasSections = listSections(list).length > 0;
  const placeHere = (at: string) => addPlace?.listId === list.id && addPlace.at === at;
  const close = () => setAddPlace(null);

  return (
    <div className="board">
      {columns.map((c) => {
        const name = c.section?.name ?? t(hasSections ? 'board.noSection' : 'board.tasks');
        return (
          <Fragment key={c.key}>
            <section className="board__column" aria-label={t('board.column', { name })} data-drop-target={`section:${c.key}`} data-task-zone={c.key} data-section-slot={c.section?.id}>
              {c.section ? (
                <SectionHead listId={list.id} section={c.section} tasks={c.tasks} canEdit={canEdit} onAddBelow={() => setAddPlace({ listId: list.id, at: c.key })} />
              ) : (
                <div className="section-head">
                  <h3 className="section-head__name">{name}</h3>
                  <span className="section-head__count">{c.tasks.filter((task) => task.status === 'open').length || ''}</span>
                </div>
              )}
              <div className="board__cards">
                {c.tasks.length === 0 ? (
                  <p className="section__empty">{t('board.dropHere')}</p>
                ) : (
                  <TaskRows tasks={c.tasks} drawn={drawn(c.key)} onShowMore={() => showMore(c.key)} dayShown={null} keepsDone={list.showDone === true} now={now} label={name} />
                )}
              </div>
              {canEdit && (
                <AddTaskField
                  className="add-task--column"
                  label={`${t('board.addTask')} · ${name}`}
                  placeholder={t('board.addTask')}
                  defaults={{ defaultListId: list.id, defaultSectionId: c.section?.id ?? null }}
                />
              )}
            </section>
            {c.section && placeHere(c.key) && (
              <div className="board__column board__column--new">
                <AddSectionField listId={list.id} beforeId={sectionAfter(list, c.section.id)} onClose={close} />
              </div>
            )}
          </Fragment>
        );
      })}
      {canEdit && (
        <div className="board__column board__column--new">
          <AddSectionAtEnd list={list} open={placeHere('end')} setAddPlace={setAddPlace} />
        </div>
      )}
    </div>
  );
}
