import { ChevronDown, ChevronRight, Clock, Filter, Hash, Pencil, Plus, Trash2 } from 'lucide-react';
import { memo, type ReactNode } from 'react';
import { t } from '../i18n';
import { describeFilter, type List, type SavedFilter, type Tag } from '../model';
import { store } from '../store';
import { NavItem } from './NavItem';
import { deleteFilterAsking, deleteTagAsking, renameTagAsking } from './sidebarActions';
import { planRowDrop } from './sidebarDrop';
import { uiStore, useUi } from './uiStore';
import { useSidebarDrag } from './useSidebarDrag';
import type { PageId } from './views';
import { IconButton } from '../ui';

function SectionHeader({ fold, page, title, children }: { readonly fold: string; readonly page: PageId; readonly title: string; readonly children?: ReactNode }) {
  const folded = useUi((s) => s.collapsedFolders[fold] === true);
  return (
    <div className="sidebar__header">
      <button type="button" className="sidebar__fold" aria-expanded={!folded} aria-label={t('sidebar.fold', { name: title })} onClick={() => uiStore.getState().toggleFolder(fold)}>
        {folded ? <ChevronRight size={14} aria-hidden /> : <ChevronDown size={14} aria-hidden />}
      </button>
      <button type="button" className="sidebar__heading" onClick={() => uiStore.getState().setPage(page)}>
        {title}
      </button>
      {children}
    </div>
  );
}

/** Drags a tag or filter row onto another of its kind to change their order. */
function useRowDrag(kind: 'tag' | 'filter', ids: readonly string[], arrange: (ids: string[]) => void) {
  return useSidebarDrag(
    (id, target) => planRowDrop(kind, ids, id, target),
    (_id, order) => arrange(order),
  );
}

export const SidebarFilters = memo(function SidebarFilters({
  filters,
  byFilter,
  lists,
  openFilterEditor,
}: {
  readonly filters: readonly SavedFilter[];
  readonly byFilter: Readonly<Record<string, number>>;
  readonly lists: ReadonlyMap<string, List>;
  readonly openFilterEditor: (filter: SavedFilter | null) => void;
}) {
  const folded = useUi((s) => s.collapsedFolders['@filters'] === true);
  const ids = filters.map((f) => f.id);
  const drag = useRowDrag('filter', ids, (order) => store.getState().arrangeFilters(order));
  return (
    <div className="sidebar__section" role="group" aria-label={t('common.filters')}>
      <SectionHeader fold="@filters" page="filters" title={t('common.filters')}>
        <IconButton label={t('sidebar.newFilterASearchSavedAs')} icon={Plus} className="sidebar__add" onClick={() => openFilterEditor(null)} />
      </SectionHeader>
      {!folded && (
        <ul className="sidebar__rows">
          {filters.length === 0 && (
            <li>
              <button type="button" className="sidebar__empty" onClick={() => openFilterEditor(null)}>
                {t('sidebar.saveASearchAsAFilter')}
              </button>
            </li>
          )}
          {filters.map((f) => (
            <NavItem
              key={f.id}
              view={{ kind: 'filter', id: f.id }}
              label={f.name}
              mark={
                f.icon ? (
                  <span className="nav-item__icon nav-item__emoji" aria-hidden>
                    {f.icon}
                  </span>
                ) : (
                  <Filter size={15} className="nav-item__icon" style={{ color: f.color }} aria-hidden />
                )
              }
              title={describeFilter(f.rules, lists)}
              count={byFilter[f.id] ?? 0}
              dropTarget={`filterrow:${f.id}`}
              dragging={drag.dragging(f.id)}
              onPointerDown={drag.start(f.id, f.name)}
              menu={{
                label: t('sections.options', { name: f.name }),
                colors: { value: f.color, onPick: (color) => store.getState().updateSavedFilter(f.id, { color }) },
                items: [
                  { kind: 'action', label: t('sidebar.edit'), icon: Pencil, run: () => openFilterEditor(f) },
                  { kind: 'action', label: t('common.delete'), icon: Trash2, danger: true, run: () => void deleteFilterAsking(f) },
                ],
              }}
            />
          ))}
        </ul>
      )}
    </div>
  );
});

export const SidebarTags = memo(function SidebarTags({
  tags,
  byTag,
  tagOrder,
}: {
  readonly tags: readonly Tag[];
  readonly byTag: Readonly<Record<string, number>>;
  readonly tagOrder: 'recent' | 'manual';
}) {
  const folded = useUi((s) => s.collapsedFolders['@tags'] === true);
  const drag = useRowDrag(
    'tag',
    tags.map((tag) => tag.id),
    (order) => store.getState().arrangeTags(order),
  );
  if (tags.length === 0) return null;
  return (
    <div className="sidebar__section" role="group" aria-label={t('common.tags')}>
      <SectionHeader fold="@tags" page="tags" title={t('common.tags')} />
      {!folded && (
        <ul className="sidebar__rows">
          {tags.map((tag) => (
            <NavItem
              key={tag.id}
              view={{ kind: 'tag', name: tag.name }}
              label={tag.name}
              mark={<Hash size={15} className="nav-item__icon" style={{ color: tag.color }} aria-hidden />}
              count={byTag[tag.name] ?? 0}
              dropTarget={`tagrow:${tag.id}`}
              dragging={drag.dragging(tag.id)}
              onPointerDown={drag.start(tag.id, `#${tag.name}`)}
              menu={{
                label: t('sections.options', { name: `#${tag.name}` }),
                colors: { value: tag.color, onPick: (color) => store.getState().updateTag(tag.id, { color }) },
                items: [
                  { kind: 'action', label: t('sidebar.rename'), icon: Pencil, run: () => void renameTagAsking(tag) },
                  { kind: 'check', label: t('sidebar.recentFirst'), icon: Clock, checked: tagOrder === 'recent', run: () => store.getState().updateSettings({ tagOrder: 'recent' }) },
                  { kind: 'action', label: t('common.delete'), icon: Trash2, danger: true, run: () => void deleteTagAsking(tag) },
                ],
              }}
            />
          ))}
        </ul>
      )}
    </div>
  );
});
