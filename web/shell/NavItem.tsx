import type { LucideIcon } from 'lucide-react';
import { useId, type PointerEvent as ReactPointerEvent, type ReactNode } from 'react';
import { useDragOver } from '../ui';
import { ItemMenu, type ItemMenuProps } from './ItemMenu';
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
  readonly menu?: ItemMenuProps;
  /** Defaults to "list:" and the id for a list view, "list:inbox" for the Inbox. */
  readonly dropTarget?: string;
  readonly onPointerDown?: (event: ReactPointerEvent<HTMLElement>) => void;
  readonly nested?: boolean;
  readonly dragging?: boolean;
  /** A row that opens a page rather than a view (the bin). */
  readonly page?: PageId;
  readonly title?: string;
}

function defaultDropTarget(view: View): string | undefined {
  if (view.kind === 'list') return `list:${view.id}`;
  if (view.kind === 'smart' && view.id === 'inbox') return 'list:inbox';
  return undefined;
}

/** One row of the sidebar: a button that shows its view, with its count and an optional menu. */
export function NavItem({ view, label, icon: Icon, mark, count, badge, menu, dropTarget, onPointerDown, nested, dragging, page, title }: NavItemProps) {
  const active = useUi((s) => (page ? s.page === page : s.page === 'list' && sameView(s.view, view)));
  const target = dropTarget ?? defaultDropTarget(view);
  const over = useDragOver(target);
  const countId = useId();
  const counted = count !== undefined && count > 0;
  const classes = ['nav-item', active && 'nav-item--active', over && 'nav-item--drop', nested && 'nav-item--nested', dragging && 'nav-item--dragging']
    .filter(Boolean)
    .join(' ');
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
      {menu && <ItemMenu {...menu} />}
    </li>
  );
}
