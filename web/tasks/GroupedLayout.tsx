import { ChevronDown, ChevronRight } from 'lucide-react';
import { useMemo } from 'react';
import { t } from '../i18n';
import type { List, TaskSeq } from '../model';
import { uiStore } from '../shell';
import { store } from '../store';
import { toggleCollapsed, useListPrefs } from './listPrefs';
import { useShowMore } from './ShowMoreButton';
import { TaskRows } from './TaskRows';
import { drawnIds, useSelectable } from './useSelectable';

export interface RowGroup {
  readonly key: string;
  readonly label: string;
  readonly tasks: TaskSeq;
  readonly list?: List | null;
  /** The day the group stands for, left out of its rows' dates. */
  readonly day: string | null;
}

export interface GroupedLayoutProps {
  readonly groups: readonly RowGroup[];
  /** Headings fold (Today grouped by list). */
  readonly foldable: boolean;
  /** The overdue count shown above the groups (Today grouped by list). */
  readonly overdueLine: number | null;
  readonly resetKey: string;
  /** Names a group that has no heading. */
  readonly title: string;
  /** Name each row's list: the view mixes lists. */
  readonly showList: boolean;
  /** The list shows done tasks: a ticked row stays. */
  readonly keepsDone?: boolean;
  readonly now: number;
}

export function postponeOverdue(): void {
  const count = store.getState().rescheduleOverdueToToday();
  uiStore.getState().showToast(t('common.tasksMovedToToday', { count }));
}

function PostponeLink() {
  return (
    <button type="button" className="link-btn" title={t('taskList.moveEveryOverdueTaskToToday')} onClick={postponeOverdue}>
      {t('taskList.postponeAll')}
    </button>
  );
}

const foldKey = (key: string) => `today:${key}`;

/** Groups with headings (by day or by list), or one group without a heading. */
export function GroupedLayout({ groups, foldable, overdueLine, resetKey, title, showList, keepsDone = false, now }: GroupedLayoutProps) {
  const collapsedAll = useListPrefs((p) => p.collapsed);
  const collapsed = useMemo(() => (foldable ? groups.filter((g) => collapsedAll.includes(foldKey(g.key))).map((g) => g.key) : []), [foldable, groups, collapsedAll]);
  const { drawn, showMore, counts } = useShowMore(groups, resetKey, { collapsed });
  const ids = useMemo(() => drawnIds(groups, counts), [groups, counts]);
  useSelectable(ids);

  return (
    <div className="groups">
      {overdueLine !== null && overdueLine > 0 && (
        <div className="overdue-line">
          <span>{t('taskList.overdueLine')}</span>
          <span className="group-head__count group-head__count--danger">{overdueLine}</span>
          <PostponeLink />
        </div>
      )}
      {groups.map((g) => {
        const folded = collapsed.includes(g.key);
        const overdue = g.key === '00-overdue';
        const count = <span className={overdue ? 'group-head__count group-head__count--danger' : 'group-head__count'}>{g.tasks.length}</span>;
        const Chevron = folded ? ChevronRight : ChevronDown;
        return (
          <section key={g.key} className="group" aria-label={g.label || undefined}>
            {g.label !== '' &&
              (foldable ? (
                <h2 className="group-head">
                  <button
                    type="button"
                    className="group-head__fold"
                    aria-expanded={!folded}
                    title={t(folded ? 'sections.show' : 'sections.hide', { name: g.label })}
                    onClick={() => toggleCollapsed(foldKey(g.key))}
                  >
                    <Chevron size={16} aria-hidden />
                    {g.list && <span className="dot" style={{ background: g.list.color }} aria-hidden />}
                    {g.label}
                  </button>
                  {count}
                </h2>
              ) : (
                <h2 className="group-head">
                  <span className={overdue ? 'group-head__label group-head__label--danger' : 'group-head__label'}>{g.label}</span>
                  {count}
                  {overdue && <PostponeLink />}
                </h2>
              ))}
            {!folded && (
              <TaskRows tasks={g.tasks} drawn={drawn(g.key)} onShowMore={() => showMore(g.key)} dayShown={g.day} showList={showList} keepsDone={keepsDone} now={now} label={g.label || title} />
            )}
          </section>
        );
      })}
    </div>
  );
}
