import { Archive, ArchiveRestore, ChevronDown, ChevronRight, Copy, Folder, FolderPlus, Lock, MonitorSmartphone, Pencil, Plus, Trash2, Users } from 'lucide-react';
import { memo, useEffect, useMemo, type PointerEvent as ReactPointerEvent, type ReactNode } from 'react';
import { t } from '../i18n';
import { groupListsByFolder, isDeviceOnlyList, lastActivityByOthers, type List, type ListFolder } from '../model';
import { store, useVesk } from '../store';
import { IconButton, useDragOver, type MenuItem } from '../ui';
import { NavItem, RowMenu, type RowMenuProps } from './NavItem';
import { applyListDrop, deleteFolderAsking, deleteListAsking, moveFolder, newFolderAsking, renameFolderAsking } from './sidebarActions';
import { leaveMenuItem, shareMenuItems } from './share/shareMenu';
import { planListDrop, shownListsOf } from './sidebarDrop';
import { uiStore, useUi } from './uiStore';
import { useSidebarDrag } from './useSidebarDrag';

/** How long a folded folder waits under a dragged item before it opens. */
export const UNFOLD_AFTER_MS = 600;

export interface SidebarListsProps {
  readonly lists: readonly List[];
  readonly folders: readonly ListFolder[];
  readonly byList: Readonly<Record<string, number>>;
  readonly roles: ReadonlyMap<string, string>;
  readonly openListEditor: (list: List | null, folderId?: string) => void;
}

/** The mark of a list whose tasks stay on this computer. */
export function DeviceOnlyMark({ className }: { readonly className: string }) {
  return (
    <span className={className} title={t('sidebar.onlyOnDevice')}>
      <MonitorSmartphone size={13} aria-label={t('sidebar.onlyOnDevice')} />
    </span>
  );
}

function ListBadge({ list, changed }: { readonly list: List; readonly changed: boolean }) {
  if (isDeviceOnlyList(list) && !list.lock) return <DeviceOnlyMark className="nav-item__badge" />;
  if (list.lock)
    return (
      <span className="nav-item__badge" title={t('sidebar.locked')}>
        <Lock size={13} aria-label={t('sidebar.locked')} />
      </span>
    );
  if (list.shareId)
    return (
      <>
        {changed && <span className="nav-item__changed" title={t('sidebar.changedSince')} aria-label={t('sidebar.changedSince')} />}
        <span className="nav-item__badge" title={t('sidebar.sharedList')}>
          <Users size={13} aria-label={t('sidebar.sharedList')} />
        </span>
      </>
    );
  return null;
}

/** The shared lists that others changed since this device last showed them. */
function useChangedShares(lists: readonly List[]): ReadonlySet<string> {
  const tasks = useVesk((s) => s.tasks);
  const comments = useVesk((s) => s.comments);
  const activity = useVesk((s) => s.activity);
  const me = useVesk((s) => s.currentUserId);
  const seen = useUi((s) => s.listSeen);
  return useMemo(() => {
    const out = new Set<string>();
    for (const list of lists) if (list.shareId && lastActivityByOthers({ tasks, comments, activity }, list.shareId, me) > (seen[list.id] ?? 0)) out.add(list.id);
    return out;
  }, [lists, tasks, comments, activity, me, seen]);
}

/** A folded folder under a dragged item opens after a moment. */
function useUnfoldUnderDrag(folderId: string, folded: boolean): void {
  const over = useDragOver(`folder:${folderId}`);
  useEffect(() => {
    if (!over || !folded) return;
    const timer = setTimeout(() => uiStore.getState().toggleFolder(folderId), UNFOLD_AFTER_MS);
    return () => clearTimeout(timer);
  }, [over, folded, folderId]);
}

function FolderRow({
  folder,
  lists,
  count,
  order,
  openListEditor,
  children,
}: {
  readonly folder: ListFolder;
  readonly lists: readonly List[];
  readonly count: number;
  readonly order: readonly ListFolder[];
  readonly openListEditor: SidebarListsProps['openListEditor'];
  readonly children: ReactNode;
}) {
  const folded = useUi((s) => s.collapsedFolders[folder.id] === true);
  const over = useDragOver(`folder:${folder.id}`);
  useUnfoldUnderDrag(folder.id, folded);
  const several = order.length > 1;
  const label = `${folder.name}, ${t('stats.listsCount', { count: lists.length })}`;
  return (
    <li className="sidebar__folder">
      <div className={over ? 'nav-item nav-item--folder nav-item--drop' : 'nav-item nav-item--folder'} data-drop-target={`folder:${folder.id}`}>
        <button type="button" className="nav-item__button" aria-expanded={!folded} aria-label={label} onClick={() => uiStore.getState().toggleFolder(folder.id)}>
          {folded ? <ChevronRight size={14} className="nav-item__icon" aria-hidden /> : <ChevronDown size={14} className="nav-item__icon" aria-hidden />}
          <Folder size={15} className="nav-item__icon" aria-hidden />
          <span className="nav-item__label">{folder.name}</span>
          {folded && count > 0 && <span className="nav-item__count">{count}</span>}
        </button>
        <RowMenu
          label={t('sections.options', { name: folder.name })}
          items={[
            { kind: 'action' as const, label: t('sidebar.newListHere'), icon: Plus, run: () => openListEditor(null, folder.id) },
            { kind: 'action' as const, label: t('sidebar.rename'), icon: Pencil, run: () => void renameFolderAsking(folder) },
            ...(several
              ? [
                  { kind: 'action' as const, label: t('sidebar.moveUp'), run: () => moveFolder(order, folder.id, -1) },
                  { kind: 'action' as const, label: t('sidebar.moveDown'), run: () => moveFolder(order, folder.id, 1) },
                ]
              : []),
            { kind: 'action' as const, label: t('sidebar.deleteFolder'), icon: Trash2, danger: true, run: () => void deleteFolderAsking(folder, lists.length) },
          ]}
        />
      </div>
      {!folded &&
        (lists.length > 0 ? (
          <ul className="sidebar__rows">{children}</ul>
        ) : (
          <p className="sidebar__note sidebar__note--nested" data-drop-target={`folder:${folder.id}`}>
            {t('sidebar.noListsHere')}
          </p>
        ))}
    </li>
  );
}

interface ListRowProps {
  readonly list: List;
  readonly nested: boolean;
  /** Whether this device's person owns the list (always, for a list not shared). */
  readonly owner: boolean;
  /** Whether any folder exists to move the list to. */
  readonly inFolders: boolean;
  readonly count: number;
  readonly changed: boolean;
  readonly dragging: boolean;
  readonly onPointerDown: (e: ReactPointerEvent<HTMLElement>) => void;
  readonly openListEditor: SidebarListsProps['openListEditor'];
}

/**
 * One list's row with its menu. Memoised on plain props: the lists section is drawn again whenever
 * the tasks change (the shared lists' news, the counts), and a row is drawn only when what it shows
 * changed.
 */
const ListRow = memo(function ListRow({ list, nested, owner, inFolders, count, changed, dragging, onPointerDown, openListEditor }: ListRowProps) {
  const menu = useMemo(() => listMenu(list, owner, inFolders, openListEditor), [list, owner, inFolders, openListEditor]);
  return (
    <NavItem
      view={{ kind: 'list', id: list.id }}
      label={list.name}
      mark={<span className="dot nav-item__icon" style={{ background: list.color }} aria-hidden />}
      count={count}
      badge={<ListBadge list={list} changed={changed} />}
      nested={nested}
      dragging={dragging}
      onPointerDown={onPointerDown}
      menu={menu}
    />
  );
});

/** A list row's menu: its colour and what may be done with it by its owner or a member. */
function listMenu(list: List, owner: boolean, inFolders: boolean, openListEditor: SidebarListsProps['openListEditor']): RowMenuProps {
  const menuItems: MenuItem[] = [
    ...(owner ? [{ kind: 'action' as const, label: t('sidebar.editList'), icon: Pencil, run: () => openListEditor(list) }] : []),
    ...(owner && inFolders ? [{ kind: 'action' as const, label: t('sidebar.moveToFolder'), icon: FolderPlus, run: () => openListEditor(list) }] : []),
    ...shareMenuItems(list),
    {
      kind: 'action' as const,
      label: t(list.archived ? 'sidebar.unarchive' : 'sidebar.archive'),
      icon: list.archived ? ArchiveRestore : Archive,
      run: () => store.getState().updateList(list.id, { archived: !list.archived }),
    },
    {
      kind: 'action' as const,
      label: t('sidebar.duplicateAsTemplate'),
      icon: Copy,
      run: () => {
        const copy = store.getState().duplicateList(list.id);
        if (copy) uiStore.getState().setView({ kind: 'list', id: copy.id });
      },
    },
    ...(owner && !list.lock ? [{ kind: 'action' as const, label: t('common.delete'), icon: Trash2, danger: true, run: () => void deleteListAsking(list) }] : []),
    ...(owner ? [] : [leaveMenuItem(list)]),
  ];
  return {
    label: t('sections.options', { name: list.name }),
    ...(owner ? { colors: { value: list.color, onPick: (color: string) => store.getState().updateList(list.id, { color }) } } : {}),
    items: menuItems,
  };
}

/** The lists section: folders with their lists, the loose lists and the archived ones. */
export const SidebarLists = memo(function SidebarLists({ lists, folders, byList, roles, openListEditor }: SidebarListsProps) {
  const folded = useUi((s) => s.collapsedFolders['@lists'] === true);
  const archivedOpen = useUi((s) => s.collapsedFolders['@archived:open'] === true);
  const headerOver = useDragOver('folder:none');
  const changed = useChangedShares(lists);

  const shownLists = useMemo(() => lists.filter((l) => !l.archived && !l.bucket), [lists]);
  const archived = useMemo(() => lists.filter((l) => l.archived && !l.bucket), [lists]);
  const groups = useMemo(() => groupListsByFolder(shownLists, folders), [shownLists, folders]);
  const shown = useMemo(() => shownListsOf(lists, folders), [lists, folders]);
  const order = groups.folders.map((g) => g.folder);
  const folderName = (id: string) => folders.find((f) => f.id === id)?.name ?? '';
  const drag = useSidebarDrag(
    (id, target) => planListDrop(shown, id, target),
    (id, plan) => {
      const list = lists.find((l) => l.id === id);
      if (list) applyListDrop(list, plan, folderName);
    },
  );

  const row = (list: List, nested: boolean) => (
    <ListRow
      key={list.id}
      list={list}
      nested={nested}
      owner={!list.shareId || roles.get(list.shareId) === 'owner'}
      inFolders={folders.length > 0}
      count={byList[list.id] ?? 0}
      changed={changed.has(list.id)}
      dragging={drag.dragging(list.id)}
      onPointerDown={drag.start(list.id, list.name)}
      openListEditor={openListEditor}
    />
  );

  return (
    <div className="sidebar__section" role="group" aria-label={t('common.lists')}>
      <div className={headerOver ? 'sidebar__header sidebar__header--drop' : 'sidebar__header'} data-drop-target="folder:none">
        <button type="button" className="sidebar__fold" aria-expanded={!folded} aria-label={t('sidebar.foldLists')} onClick={() => uiStore.getState().toggleFolder('@lists')}>
          {folded ? <ChevronRight size={14} aria-hidden /> : <ChevronDown size={14} aria-hidden />}
        </button>
        <button type="button" className="sidebar__heading" onClick={() => uiStore.getState().setPage('lists')}>
          {t('common.lists')}
        </button>
        <IconButton label={t('sidebar.newFolder')} icon={FolderPlus} iconSize={15} className="sidebar__add" onClick={() => void newFolderAsking()} />
        <IconButton label={t('sidebar.newList')} icon={Plus} className="sidebar__add" onClick={() => openListEditor(null)} />
      </div>
      {!folded && (
        <ul className="sidebar__rows">
          {lists.length === 0 && (
            <li>
              <button type="button" className="sidebar__empty" onClick={() => openListEditor(null)}>
                {t('sidebar.createYourFirstList')}
              </button>
            </li>
          )}
          {groups.folders.map((g) => (
            <FolderRow key={g.folder.id} folder={g.folder} lists={g.lists} count={g.lists.reduce((n, l) => n + (byList[l.id] ?? 0), 0)} order={order} openListEditor={openListEditor}>
              {g.lists.map((l) => row(l, true))}
            </FolderRow>
          ))}
          {groups.loose.map((l) => row(l, false))}
          {archived.length > 0 && (
            <li className="sidebar__folder">
              <div className="nav-item nav-item--folder">
                <button type="button" className="nav-item__button" aria-expanded={archivedOpen} onClick={() => uiStore.getState().toggleFolder('@archived:open')}>
                  {archivedOpen ? <ChevronDown size={14} className="nav-item__icon" aria-hidden /> : <ChevronRight size={14} className="nav-item__icon" aria-hidden />}
                  <Archive size={15} className="nav-item__icon" aria-hidden />
                  <span className="nav-item__label">{t('drawerContent.archivedLists')}</span>
                  <span className="nav-item__count">{archived.length}</span>
                </button>
              </div>
              {archivedOpen && <ul className="sidebar__rows">{archived.map((l) => row(l, true))}</ul>}
            </li>
          )}
        </ul>
      )}
    </div>
  );
});
