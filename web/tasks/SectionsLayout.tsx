import { Plus } from 'lucide-react';
import { Fragment, useMemo } from 'react';
import { t } from '../i18n';
import { groupBySection, type List, type Task } from '../model';
import { toggleCollapsed, useListPrefs } from './listPrefs';
import { AddSectionField, SectionHead } from './SectionParts';
import { useShowMore } from './ShowMoreButton';
import { TaskRows } from './TaskRows';
import { drawnIds, useSelectable } from './useSelectable';

/** Where an add-section field is open: at the end or after a section. */
export type AddPlace = { readonly listId: string; readonly at: 'end' | string } | null;

export interface SectionsLayoutProps {
  readonly list: List;
  readonly tasks: readonly Task[];
  readonly canEdit: boolean;
  readonly now: number;
  readonly addPlace: AddPlace;
  readonly setAddPlace: (place: AddPlace) => void;
}

export function groupKey(sectionId: string | null): string {
  return sectionId ?? 'none';
}

/** The id of the section after the given one (the place a new section goes before). */
export function sectionAfter(list: List, sectionId: string): string | null {
  const groups = groupBySection(list, []);
  const at = groups.findIndex((g) => g.section?.id === sectionId);
  return groups[at + 1]?.section?.id ?? null;
}

/** The "Add section" link at the end of a list, or its open field. */
export function AddSectionAtEnd({ list, open, setAddPlace }: { readonly list: List; readonly open: boolean; readonly setAddPlace: (place: AddPlace) => void }) {
  if (open) return <AddSectionField listId={list.id} beforeId={null} onClose={() => setAddPlace(null)} />;
  return (
    <button type="button" className="link-btn add-section" onClick={() => setAddPlace({ listId: list.id, at: 'end' })}>
      <Plus size={14} aria-hidden /> {t('taskList.addSection')}
    </button>
  );
}

/** A list in sections: each a fold-able heading with its rows, then the add-section link. */
export function SectionsLayout({ list, tasks, canEdit, now, addPlace, setAddPlace }: SectionsLayoutProps) {
  const collapsed = useListPrefs((p) => p.collapsed);
  const groups = useMemo(() => groupBySection(list, tasks).map((g) => ({ ...g, key: groupKey(g.section?.id ?? null) })), [list, tasks]);
  const { drawn, showMore, counts } = useShowMore(groups, JSON.stringify({ kind: 'list', id: list.id }), { collapsed });
  const ids = useMemo(() => drawnIds(groups, counts), [groups, counts]);
  useSelectable(ids);
  const placeHere = (at: 'end' | string) => addPlace?.listId === list.id && addPlace.at === at;
  const close = () => setAddPlace(null);

  return (
    <div className="sections">
      {groups.map((g) => {
        const folded = g.section !== null && collapsed.includes(g.key);
        return (
          <Fragment key={g.key}>
            <section className="section" data-drop-target={`section:${g.key}`} data-task-zone={g.key} data-section-slot={g.section?.id} aria-label={g.section?.name ?? t('board.noSection')}>
              {g.section && (
                <SectionHead
                  listId={list.id}
                  section={g.section}
                  tasks={g.tasks}
                  fold={{ collapsed: folded, toggle: () => toggleCollapsed(g.key) }}
                  canEdit={canEdit}
                  onAddBelow={() => setAddPlace({ listId: list.id, at: g.key })}
                />
              )}
              {!folded &&
                (g.tasks.length === 0 && g.section ? (
                  <p className="section__empty">{t('sections.empty')}</p>
                ) : (
                  <TaskRows tasks={g.tasks} drawn={drawn(g.key)} onShowMore={() => showMore(g.key)} dayShown={null} keepsDone={list.showDone === true} now={now} label={g.section?.name ?? list.name} />
                ))}
            </section>
            {g.section && placeHere(g.key) && <AddSectionField listId={list.id} beforeId={sectionAfter(list, g.section.id)} onClose={close} />}
          </Fragment>
        );
      })}
      {canEdit && <AddSectionAtEnd list={list} open={placeHere('end')} setAddPlace={setAddPlace} />}
    </div>
  );
}
