import { CalendarCheck, CalendarDays, CalendarRange, CheckCheck, Inbox, Layers, Moon, Sun, type LucideIcon } from 'lucide-react';
import { useMemo, type ReactNode } from 'react';
import { t } from '../i18n';
import { listsInSidebarOrder, liveLists, viewTitle, type SmartViewId, type View } from '../model';
import { sameView, uiStore, useUi } from '../shell';
import { useVesk } from '../store';

const SMART: readonly { id: SmartViewId; icon: LucideIcon }[] = [
  { id: 'inbox', icon: Inbox },
  { id: 'today', icon: Sun },
  { id: 'tomorrow', icon: CalendarCheck },
  { id: 'next3', icon: CalendarRange },
  { id: 'upcoming', icon: CalendarDays },
  { id: 'all', icon: Layers },
  { id: 'someday', icon: Moon },
  { id: 'completed', icon: CheckCheck },
];

const NO_FILTERS: readonly never[] = [];

function Entry({ view, label, current, children }: { readonly view: View; readonly label: string; readonly current: View; readonly children: ReactNode }) {
  const active = sameView(view, current);
  return (
    <li>
      <button
        type="button"
        className={active ? 'view-nav__item view-nav__item--active' : 'view-nav__item'}
        aria-current={active ? 'page' : undefined}
        onClick={() => uiStore.getState().setView(view)}
      >
        {children}
        <span className="view-nav__label">{label}</span>
      </button>
    </li>
  );
}

/** The views and lists to switch between, until the full sidebar takes this place. */
export function ViewNav() {
  const current = useUi((s) => s.view);
  const drawerOpen = useUi((s) => s.sidebarOpen);
  const listMap = useVesk((s) => s.lists);
  const lists = useMemo(() => listsInSidebarOrder(liveLists(listMap), []).filter((l) => !l.archived && !l.bucket), [listMap]);
  return (
    <nav className={drawerOpen ? 'view-nav view-nav--open' : 'view-nav'} aria-label={t('taskList.views')}>
      <ul>
        {SMART.map(({ id, icon: Icon }) => {
          const view: View = { kind: 'smart', id };
          return (
            <Entry key={id} view={view} label={viewTitle(view, listMap, NO_FILTERS)} current={current}>
              <Icon size={16} aria-hidden />
            </Entry>
          );
        })}
      </ul>
      {lists.length > 0 && (
        <>
          <h2 className="view-nav__heading">{t('taskList.lists')}</h2>
          <ul>
            {lists.map((list) => (
              <Entry key={list.id} view={{ kind: 'list', id: list.id }} label={list.name} current={current}>
                <span className="dot" style={{ background: list.color }} aria-hidden />
              </Entry>
            ))}
          </ul>
        </>
      )}
    </nav>
  );
}
