import { MoreHorizontal, type LucideIcon } from 'lucide-react';
import { memo, useId, type PointerEvent as ReactPointerEvent, type ReactNode } from 'react';
import { t } from '../i18n';
import { LIST_COLORS } from '../model';
import { MenuButton, useDragOver, type MenuItem } from '../ui';
import { uiStore, useUi } from './uiStore';
import { sameView, type PageId, type View } from './views';

export interface NavItemProps {
  readonly view: View;
  readonly label: string;
  readonly icon?: LucideIcon;
  /** Drawn in place of the icon (a list's colour dot). */
  readonly mark?: ReactNode;
  readonly count?: number;
  readonly badge?: ReactNode;
  readonly menu?: RowMenuProps;
  /** Defaults to "list:" and the id for a list view, "list:inbox" for the Inbox. */
  readonly dropTarget?: string;
  readonly onPointerDown?: (event: ReactPointerEvent<HTMLElement>) => void;
  readonly nested?: boolean;
  readonly dragging?: boolean;
  /** A row that opens a page rather than a view (the bin). */
  readonly page?: PageId;
  readonly title?: string;
}

export interface RowMenuProps {
  /** The trigger's and the menu's accessible name. */
  readonly label: string;
  /** The row's colour, picked from the list colours at the menu's top. */
  readonly colors?: { readonly value: string; readonly onPick: (color: string) => void };
  readonly items: readonly MenuItem[];
}

/**
 * A sidebar row's menu: its colours, then its items, under a button shown on hover or focus.
 * Memoised: a row drawn again for a new count keeps its menu where the row keeps its items.
 */
export const RowMenu = memo(function RowMenu({ label, colors, items }: RowMenuProps) {
  const all: readonly MenuItem[] = colors
    ? [
        { kind: 'swatches', label: t('list.colour'), value: colors.value, choices: LIST_COLORS.map((c) => ({ value: c, label: t('sidebar.colour', { c }) })), pick: colors.onPick },
        { kind: 'separator' },
        ...items,
      ]
    : items;
  return (
    <MenuButton label={label} items={all} className="icon-btn nav-item__menu" align="start">
      <MoreHorizontal size={16} aria-hidden />
    </MenuButton>
  );
});

function defaultDropTarget(view: View): string | undefined {
  if (view.kind === 'list') return `list:${view.id}`;
  if (view.kind === 'smart' && view.id === 'inbox') return 'list:inbox';
  return undefined;
}

/**
 * One row of the sidebar: a button that shows its view, with its count and an optional menu.
 * Memoised: the sidebar is drawn again with every change of the tasks, and a row given the same
 * view, count and handlers shows the same.
 */
export const NavItem = memo(function NavItem({ view, label, icon: Icon, mark, count, badge, menu, dropTarget, onPointerDown, nested, dragging, page, title }: NavItemProps) {
  const active = useUi((s) => (page ? s.page === page : s.page === 'list' && sameView(s.view, view)));
  const target = dropTarget ?? defaultDropTarget(view);
  const over = useDragOver(target);
  const countId = useId();
  const counted = count !== undefined && count > 0;
  const classes = ['nav-item', active && 'nav-item--active', over && 'nav-item--drop', nested && 'nav-item--nested', dragging && 'nav-item--dragging'].filter(Boolean).join(' ');
  return (
    <li className={classes} data-drop-target={target} onPointerDown={onPointerDown}>
      <button
        type="button"
        className="nav-item__button"
        aria-current={active ? 'page' : undefined}
        aria-label={label}
        aria-describedby={counted ? countId : undefined}
        title={title}
        onClick={() => (page ? uiStore.getState().setPage(page) : uiStore.getState().setView(view))}
      >
        {mark ?? (Icon && <Icon size={16} className="nav-item__icon" aria-hidden />)}
        <span className="nav-item__label">{label}</span>
        {badge}
        {counted && (
          <span className="nav-item__count" id={countId}>
            {count}
          </span>
        )}
      </button>
      {menu && <RowMenu {...menu} />}
    </li>
  );
});
