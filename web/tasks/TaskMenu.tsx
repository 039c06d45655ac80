import { ChevronRight } from 'lucide-react';
import { useEffect, useLayoutEffect, useRef, useState, type CSSProperties, type ReactNode } from 'react';
import { t } from '../i18n';
import { describeCount, liveLists, sliderProgress, taskProgress, type Task } from '../model';
import { store, useVesk } from '../store';
import { MenuLeaf, moveFocus, type MenuItem, type MenuLeafItem } from './Menu';
import { TASK_MENU_ACTIONS } from './taskActions';
import { taskMenuItems, type TaskMenuEntry, type TaskRole } from './taskMenuItems';
import { returnFocus } from './focusReturn';
import { keepInside } from './place';
import { closeTaskMenu, useTaskMenu } from './taskMenuState';

const MARGIN = 8;

/** The role of the user in the task's list: owner unless the list is shared with them. */
export function roleFor(task: Task, lists: ReadonlyMap<string, { shareId?: string | null }>, roles: ReadonlyMap<string, string>): TaskRole {
  const shareId = task.listId ? lists.get(task.listId)?.shareId : null;
  if (!shareId) return 'owner';
  const role = roles.get(shareId);
  return role === 'viewer' ? 'viewer' : role === 'owner' ? 'owner' : 'editor';
}

function Leaf({ item }: { item: MenuLeafItem }) {
  return <MenuLeaf item={item} onPick={closeTaskMenu} />;
}

function Submenu({ label, items, open, onOpen }: { label: string; items: readonly MenuItem[]; open: boolean; onOpen: (open: boolean) => void }) {
  const item = useRef<HTMLButtonElement>(null);
  const box = useRef<HTMLDivElement>(null);
  const [place, setPlace] = useState<CSSProperties>({ visibility: 'hidden' });
  useLayoutEffect(() => {
    if (!open || !item.current || !box.current) return;
    const at = item.current.getBoundingClientRect();
    const maxHeight = window.innerHeight - 2 * MARGIN;
    const height = Math.min(box.current.scrollHeight, maxHeight);
    const width = box.current.offsetWidth;
    const left = at.right + width > window.innerWidth - MARGIN ? at.left - width : at.right;
    const top = Math.max(MARGIN, Math.min(at.top - 6, window.innerHeight - height - MARGIN));
    setPlace({ position: 'fixed', left, top, maxHeight });
  }, [open]);
  return (
    <div className="menu__sub" onMouseEnter={() => onOpen(true)}>
      <button
        ref={item}
        type="button"
        role="menuitem"
        aria-haspopup="menu"
        aria-expanded={open}
        tabIndex={-1}
        className="menu__item"
        // Hovering opened it already: a click that follows must not close it again.
        onClick={() => onOpen(true)}
        onKeyDown={(e) => {
          if (e.key === 'ArrowRight' || e.key === 'Enter') {
            e.preventDefault();
            e.stopPropagation();
            onOpen(true);
            requestAnimationFrame(() => box.current?.querySelector<HTMLElement>('[role^="menuitem"]')?.focus());
          }
        }}
      >
        <span className="menu__mark" aria-hidden />
        {label}
        <ChevronRight size={14} className="menu__chevron" aria-hidden />
      </button>
      {open && (
        <div
          ref={box}
          role="menu"
          aria-label={label}
          className="menu menu--floating"
          style={place}
          onKeyDown={(e) => {
            e.stopPropagation();
            if (e.key === 'ArrowLeft' || e.key === 'Escape') {
              e.preventDefault();
              onOpen(false);
              item.current?.focus();
            } else moveFocus(e);
          }}
        >
          {items.map((sub, i) => (sub.kind === 'separator' ? <div key={i} role="separator" className="menu__separator" /> : sub.kind === 'group' ? null : <Leaf key={i} item={sub} />))}
        </div>
      )}
    </div>
  );
}

/** A range over a countable task's target, stored when the pointer or key lets go. */
export function ProgressSlider({ task }: { task: Task }) {
  const progress = taskProgress(task);
  const [value, setValue] = useState(progress?.done ?? 0);
  if (!progress || progress.kind !== 'target') return null;
  const save = () => {
    if (value !== progress.done) store.getState().setTaskProgress(task.id, sliderProgress(value, progress.total));
  };
  return (
    <div className="menu__progress">
      <input
        type="range"
        min={0}
        max={progress.total}
        step={1}
        value={value}
        disabled={task.status === 'done'}
        aria-label={t('contextMenu.progress')}
        onChange={(e) => setValue(Number(e.target.value))}
        onPointerUp={save}
        onKeyUp={save}
        onBlur={save}
      />
      <span>{describeCount(value, progress.total, progress.unit)}</span>
    </div>
  );
}

/** The context menu of the task the menu state names, at its point. */
export function TaskMenu() {
  const { taskId, x, y, progressOnly } = useTaskMenu((s) => s);
  const task = useVesk((s) => (taskId ? s.tasks.get(taskId) : undefined));
  const lists = useVesk((s) => s.lists);
  const roles = useVesk((s) => s.shareRoles);
  const box = useRef<HTMLDivElement>(null);
  const opener = useRef<Element | null>(null);
  const [at, setAt] = useState({ x, y });
  const [sub, setSub] = useState<number | null>(null);
  const live = task && !task.deleted ? task : null;

  useLayoutEffect(() => {
    setSub(null);
    if (!box.current) return;
    setAt(keepInside(x, y, box.current.offsetWidth, box.current.offsetHeight, { width: window.innerWidth, height: window.innerHeight }));
    if (!box.current.contains(document.activeElement)) opener.current = document.activeElement;
    box.current.querySelector<HTMLElement>('[role^="menuitem"], input')?.focus();
  }, [x, y, taskId, progressOnly]);

  useEffect(() => {
    if (!live) return;
    return () => returnFocus(opener.current);
  }, [live]);

  useEffect(() => {
    if (!live) return;
    const away = (e: Event) => {
      if (!(e.target instanceof Node) || !box.current?.contains(e.target)) closeTaskMenu();
    };
    const key = (e: KeyboardEvent) => {
      if (e.key === 'Escape') closeTaskMenu();
    };
    document.addEventListener('pointerdown', away, true);
    document.addEventListener('scroll', away, true);
    window.addEventListener('resize', closeTaskMenu);
    window.addEventListener('keydown', key);
    return () => {
      document.removeEventListener('pointerdown', away, true);
      document.removeEventListener('scroll', away, true);
      window.removeEventListener('resize', closeTaskMenu);
      window.removeEventListener('keydown', key);
    };
  }, [live]);

  if (!live) return null;
  const role = roleFor(live, lists, roles);
  const entries: TaskMenuEntry[] = progressOnly ? [] : taskMenuItems(live, { lists: liveLists(lists), role, now: Date.now(), actions: TASK_MENU_ACTIONS });
  const slider = live.target && (progressOnly || live.status === 'open') && role !== 'viewer';
  const render = (entry: TaskMenuEntry, i: number): ReactNode => {
    if (entry.kind === 'separator') return <div key={i} role="separator" className="menu__separator" />;
    if (entry.kind === 'submenu') return <Submenu key={i} label={entry.label} items={entry.items} open={sub === i} onOpen={(open) => setSub(open ? i : null)} />;
    if (entry.kind === 'group') return null;
    return <Leaf key={i} item={entry} />;
  };
  const title = live.title || t('taskRow.untitled');
  return (
    <div ref={box} className="ctx-host menu menu--floating" style={{ position: 'fixed', left: at.x, top: at.y }} onKeyDown={moveFocus} onContextMenu={(e) => e.preventDefault()}>
      <div className="menu__heading menu__heading--title" aria-hidden>
        {title}
      </div>
      {/* The slider is no menu item, so it sits beside the menu, not in it. */}
      {slider && <ProgressSlider key={`${live.id}:${live.progress ?? 0}`} task={live} />}
      {entries.length === 0 && !slider && <p className="menu__empty">{t('contextMenu.viewOnly')}</p>}
      <div role="menu" aria-label={title}>
        {entries.map(render)}
      </div>
    </div>
  );
}
