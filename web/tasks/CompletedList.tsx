import { X } from 'lucide-react';
import { useMemo, useState } from 'react';
import { t } from '../i18n';
import {
  COMPLETED_RANGE_LABEL,
  completedTasks,
  formatDateLong,
  groupCompletedByDay,
  liveLists,
  todayStr,
  type CompletedOptions,
  type CompletedRange,
  type CompletedSort,
  type ViewState,
} from '../model';
import { DEFAULT_COMPLETED_FILTER, DEVICE_PREFS, readPref, useVesk, writePref, type CompletedFilter } from '../store';
import { useShowMore } from './ShowMoreButton';
import { TaskRows } from './TaskRows';
import { IconButton } from '../ui';

const SORT_LABEL: Readonly<Record<CompletedSort, string>> = {
  newest: 'completedList.sortNewest',
  oldest: 'completedList.sortOldest',
  title: 'completedList.sortTitle',
  list: 'completedList.sortList',
  priority: 'completedList.sortPriority',
};

/** The model's list choice from the stored one: any, the Inbox, or a list. */
export function listChoice(list: string): CompletedOptions['listId'] {
  return list === '' ? undefined : list === 'inbox' ? null : list;
}

export interface CompletedListProps {
  readonly state: ViewState;
  readonly now: number;
}

/** Completed tasks with their range, list, tag, search and sort; by completion day when sorted by time. */
export function CompletedList({ state, now }: CompletedListProps) {
  const [filter, setFilterState] = useState<CompletedFilter>(() => readPref(DEVICE_PREFS.completedFilter));
  const [query, setQuery] = useState('');
  const tagMap = useVesk((s) => s.tags);
  const setFilter = (patch: Partial<CompletedFilter>) => {
    const next = { ...filter, ...patch };
    writePref(DEVICE_PREFS.completedFilter, next);
    setFilterState(next);
  };
  const lists = useMemo(() => liveLists(state.lists), [state.lists]);
  const tags = useMemo(() => [...tagMap.values()].filter((tag) => !tag.deleted).sort((a, b) => a.name.localeCompare(b.name)), [tagMap]);
  const tasks = useMemo(() => completedTasks(state, { range: filter.range, listId: listChoice(filter.list), tag: filter.tag || null, query }, filter.sort, now), [state, filter, query, now]);
  const today = todayStr(now);
  const byDay = filter.sort === 'newest' || filter.sort === 'oldest';
  const groups = useMemo(() => {
    if (!byDay) return tasks.length ? [{ key: 'all', label: '', tasks }] : [];
    const days = groupCompletedByDay(tasks);
    if (filter.sort === 'oldest') days.reverse();
    return days.map((d) => ({ key: d.date, label: d.date === today ? t('common.today') : formatDateLong(d.date, now), tasks: d.tasks }));
  }, [tasks, byDay, filter.sort, today, now]);
  const { drawn, showMore } = useShowMore(groups, JSON.stringify([filter, query]));
  const filtered = filter.range !== 'all' || filter.list !== '' || filter.tag !== '' || query !== '';

  return (
    <div className="completed">
      <div className="completed__toolbar" role="toolbar" aria-label={t('completedList.toolbar')}>
        <div className="segmented" role="radiogroup" aria-label={t('completedList.range')}>
          {(Object.keys(COMPLETED_RANGE_LABEL) as CompletedRange[]).map((range) => (
            <button
              key={range}
              type="button"
              role="radio"
              aria-checked={filter.range === range}
              className={filter.range === range ? 'segmented__item segmented__item--on' : 'segmented__item'}
              onClick={() => setFilter({ range })}
            >
              {t(COMPLETED_RANGE_LABEL[range])}
            </button>
          ))}
        </div>
        <select aria-label={t('completedList.list')} value={filter.list} onChange={(e) => setFilter({ list: e.target.value })}>
          <option value="">{t('completedList.anyList')}</option>
          <option value="inbox">{t('common.inbox')}</option>
          {lists.map((l) => (
            <option key={l.id} value={l.id}>
              {l.name}
            </option>
          ))}
        </select>
        {tags.length > 0 && (
          <select aria-label={t('completedList.tag')} value={filter.tag} onChange={(e) => setFilter({ tag: e.target.value })}>
            <option value="">{t('completedList.anyTag')}</option>
            {tags.map((tag) => (
              <option key={tag.id} value={tag.name}>
                #{tag.name}
              </option>
            ))}
          </select>
        )}
        <span className="completed__search">
          <input type="search" aria-label={t('completedList.search')} placeholder={t('completedList.search')} value={query} onChange={(e) => setQuery(e.target.value)} />
          {query && <IconButton label={t('completedList.clearSearch')} icon={X} iconSize={14} onClick={() => setQuery('')} />}
        </span>
        <select aria-label={t('completedList.sort')} value={filter.sort} onChange={(e) => setFilter({ sort: e.target.value as CompletedSort })}>
          {(Object.keys(SORT_LABEL) as CompletedSort[]).map((sort) => (
            <option key={sort} value={sort}>
              {t(SORT_LABEL[sort])}
            </option>
          ))}
        </select>
        {filtered && (
          <button
            type="button"
            className="btn"
            onClick={() => {
              setFilter({ ...DEFAULT_COMPLETED_FILTER, sort: filter.sort });
              setQuery('');
            }}
          >
            {t('completedList.reset')}
          </button>
        )}
        <span className="completed__count">{t('completedList.done', { length: tasks.length })}</span>
      </div>
      {groups.length === 0 ? (
        <p className="task-list__empty">{t(filtered ? 'completedList.noMatch' : 'completedList.none')}</p>
      ) : (
        groups.map((g) => (
          <section key={g.key} className="completed__group" aria-label={g.label || t('completedList.toolbar')}>
            {g.label && (
              <div className="section-head">
                <h2 className="section-head__name">{g.label}</h2>
                <span className="section-head__count">{t('completedList.dayCount', { count: g.tasks.length })}</span>
              </div>
            )}
            <TaskRows tasks={g.tasks} drawn={drawn(g.key)} onShowMore={() => showMore(g.key)} dayShown={null} showList now={now} label={g.label || t('completedList.toolbar')} />
          </section>
        ))
      )}
    </div>
  );
}
