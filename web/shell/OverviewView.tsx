import { Filter, Hash, Inbox, Menu as MenuIcon } from 'lucide-react';
import { useMemo, type ReactNode } from 'react';
import { t } from '../i18n';
import {
  SETTINGS_ID,
  defaultSettings,
  describeFilter,
  groupListsByFolder,
  listFoldersOf,
  liveLists,
  liveTags,
  orderedTags,
  savedFiltersOf,
  noCounts,
  sidebarCounts,
  type List,
  type ViewState,
} from '../model';
import { useVesk } from '../store';
import { uiStore, useUi } from './uiStore';
import { useNow } from './useNow';
import type { View } from './views';
import './todayPage.css';
import { IconButton } from '../ui';

const FALLBACK_SETTINGS = defaultSettings();

export type OverviewKind = 'lists' | 'filters' | 'tags';

const TITLE_KEY: Readonly<Record<OverviewKind, string>> = { lists: 'list.overviewTitle', filters: 'filter.overviewTitle', tags: 'tags.overviewTitle' };

function Row({ icon, name, second, count, view }: { readonly icon: ReactNode; readonly name: string; readonly second?: string; readonly count: number; readonly view: View }) {
  return (
    <li>
      <button type="button" className="overview__row" onClick={() => uiStore.getState().setView(view)}>
        <span className="overview__icon">{icon}</span>
        <span className="overview__name">
          {name}
          {second && <span className="overview__second">{second}</span>}
        </span>
        {count > 0 && <span className="overview__count">{count}</span>}
      </button>
    </li>
  );
}

function listRow(list: List, counts: Readonly<Record<string, number>>) {
  return <Row key={list.id} icon={<span className="dot" style={{ background: list.color }} aria-hidden />} name={list.name} count={counts[list.id] ?? 0} view={{ kind: 'list', id: list.id }} />;
}

/** The lists, saved filters or tags, each a row that shows its view, with its open count. */
export function OverviewView({ kind }: { readonly kind: OverviewKind }) {
  const now = useNow();
  const tasks = useVesk((s) => s.tasks);
  const lists = useVesk((s) => s.lists);
  const settingsMap = useVesk((s) => s.settings);
  const tagMap = useVesk((s) => s.tags);
  const state: ViewState = useMemo(() => ({ tasks, lists, settings: settingsMap }), [tasks, lists, settingsMap]);
  const minute = Math.floor(now / 60_000);
  // The first screen's few tasks are not counted as if they were all of them.
  const hydrated = useVesk((s) => s.hydrated);
  const counts = useMemo(() => (hydrated ? sidebarCounts(state, minute * 60_000) : noCounts()), [hydrated, state, minute]);
  const settings = settingsMap.get(SETTINGS_ID) ?? FALLBACK_SETTINGS;
  const title = t(TITLE_KEY[kind]);

  let body: ReactNode;
  if (kind === 'lists') {
    const shown = liveLists(lists).filter((l) => !l.bucket && !l.archived);
    const { folders, loose } = groupListsByFolder(shown, listFoldersOf(state));
    body = (
      <>
        <ul>
          <Row icon={<Inbox size={16} aria-hidden />} name={t('list.inbox')} count={counts.inbox} view={{ kind: 'smart', id: 'inbox' }} />
        </ul>
        {folders.map((group) => (
          <section key={group.folder.id} aria-label={group.folder.name}>
            <h2>{group.folder.name}</h2>
            {group.lists.length === 0 ? <p className="overview__empty">{t('list.emptyFolder')}</p> : <ul>{group.lists.map((l) => listRow(l, counts.byList))}</ul>}
          </section>
        ))}
        {loose.length > 0 && (
          <section aria-label={t('list.overviewTitle')}>
            {folders.length > 0 && <h2>{t('list.overviewTitle')}</h2>}
            <ul>{loose.map((l) => listRow(l, counts.byList))}</ul>
          </section>
        )}
      </>
    );
  } else if (kind === 'filters') {
    const filters = [...savedFiltersOf(state)].sort((a, b) => a.sortOrder - b.sortOrder);
    body =
      filters.length === 0 ? (
        <p className="overview__empty">{t('filter.none')}</p>
      ) : (
        <ul>
          {filters.map((f) => (
            <Row
              key={f.id}
              icon={f.icon ? <span aria-hidden>{f.icon}</span> : <Filter size={16} color={f.color} aria-hidden />}
              name={f.name}
              second={describeFilter(f.rules, lists)}
              count={counts.byFilter[f.id] ?? 0}
              view={{ kind: 'filter', id: f.id }}
            />
          ))}
        </ul>
      );
  } else {
    const tags = orderedTags(liveTags(tagMap), tasks, settings.tagOrder);
    body =
      tags.length === 0 ? (
        <p className="overview__empty">{t('tags.none')}</p>
      ) : (
        <ul>
          {tags.map((tag) => (
            <Row key={tag.id} icon={<Hash size={16} aria-hidden />} name={tag.name} count={counts.byTag[tag.name] ?? 0} view={{ kind: 'tag', name: tag.name }} />
          ))}
        </ul>
      );
  }

  const page = useUi((s) => s.page);
  return (
    <main className="page page--overview" data-page={page}>
      <header className="journal__header">
        <IconButton label={t('journal.openMenu')} icon={MenuIcon} iconSize={18} onClick={() => uiStore.getState().setSidebarOpen(true)} />
        <h1>{title}</h1>
      </header>
      <div className="overview journal__scroll">{body}</div>
    </main>
  );
}

export const ListsOverview = () => <OverviewView kind="lists" />;
export const FiltersOverview = () => <OverviewView kind="filters" />;
export const TagsOverview = () => <OverviewView kind="tags" />;
