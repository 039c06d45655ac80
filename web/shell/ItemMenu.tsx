import { MoreHorizontal, type LucideIcon } from 'lucide-react';
import { useEffect, useLayoutEffect, useRef, useState, type CSSProperties } from 'react';
import { ColorSwatches } from './ColorSwatches';

export interface ItemMenuEntry {
  readonly label: string;
  readonly icon?: LucideIcon;
  readonly danger?: boolean;
  /** Shown as on (a check) when set. */
  readonly checked?: boolean;
  readonly onClick: () => void;
}

export interface ItemMenuProps {
  /** The trigger's accessible name. */
  readonly label: string;
  readonly colors?: { readonly value: string; readonly onPick: (color: string) => void };
  readonly items: readonly ItemMenuEntry[];
}

const GAP = 4;
const EDGE = 8;

/** Where the floating menu goes: 4 px below the trigger, kept 8 px inside the window. */
export function menuPlace(trigger: DOMRect, menu: { width: number; height: number }, win: { width: number; height: number }): { left: number; top: number } {
  const left = Math.max(EDGE, Math.min(trigger.left, win.width - EDGE - menu.width));
  const below = trigger.bottom + GAP;
  const top = below + menu.height > win.height - EDGE ? Math.max(EDGE, trigger.top - GAP - menu.height) : below;
  return { left, top };
}

/** A sidebar row's menu: a trigger and a floating menu of colour swatches and items. */
export function ItemMenu({ label, colors, items }: ItemMenuProps) {
  const [open, setOpen] = useState(false);
  const [place, setPlace] = useState<{ left: number; top: number } | null>(null);
  const triggerRef = useRef<HTMLButtonElement>(null);
  const menuRef = useRef<HTMLDivElement>(null);

  useLayoutEffect(() => {
    if (!open || !triggerRef.current || !menuRef.current) return;
    const box = menuRef.current.getBoundingClientRect();
    setPlace(menuPlace(triggerRef.current.getBoundingClientRect(), box, { width: window.innerWidth, height: window.innerHeight }));
    menuRef.current.querySelector<HTMLElement>('[role="menuitem"], [role="menuitemradio"]')?.focus();
  }, [open]);

  useEffect(() => {
    if (!open) return;
    const close = () => setOpen(false);
    const onDown = (e: MouseEvent) => {
      const target = e.target as Node;
      if (!menuRef.current?.contains(target) && !triggerRef.current?.contains(target)) close();
    };
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== 'Escape') return;
      e.stopPropagation();
      close();
      triggerRef.current?.focus();
    };
    window.addEventListener('mousedown', onDown, true);
    window.addEventListener('keydown', onKey, true);
    window.addEventListener('scroll', close, true);
    window.addEventListener('resize', close);
    return () => {
      window.removeEventListener('mousedown', onDown, true);
      window.removeEventListener('keydown', onKey, true);
      window.removeEventListener('scroll', close, true);
      window.removeEventListener('resize', close);
    };
  }, [open]);

  const run = (fn: () => void) => {
    setOpen(false);
    fn();
  };
  const style: CSSProperties = place ? { left: place.left, top: place.top } : { visibility: 'hidden', left: 0, top: 0 };

  return (
    <>
      <button
        ref={triggerRef}
        type="button"
        className="icon-btn nav-item__menu"
        aria-label={label}
        title={label}
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={() => {
          setPlace(null);
          setOpen((o) => !o);
        }}
      >
        <MoreHorizontal size={16} aria-hidden />
      </button>
      {open && (
        <div ref={menuRef} className="item-menu" role="menu" aria-label={label} style={style}>
          {colors && (
            <>
              <ColorSwatches value={colors.value} onPick={(c) => run(() => colors.onPick(c))} inMenu />
              <div className="item-menu__divider" role="separator" />
            </>
          )}
          {items.map(({ label: text, icon: Icon, danger, checked, onClick }) => (
            <button
              key={text}
              type="button"
              role={checked === undefined ? 'menuitem' : 'menuitemcheckbox'}
              aria-checked={checked}
              className={danger ? 'item-menu__item item-menu__item--danger' : 'item-menu__item'}
              onClick={() => run(onClick)}
            >
              {Icon ? <Icon size={15} aria-hidden /> : <span className="item-menu__no-icon" />}
              <span>{text}</span>
            </button>
          ))}
        </div>
      )}
    </>
  );
}
