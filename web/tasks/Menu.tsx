import { Check } from 'lucide-react';
import { useEffect, useRef, useState, type KeyboardEvent, type ReactNode } from 'react';

export type MenuItem =
  | { readonly kind: 'action'; readonly label: string; readonly run: () => void; readonly danger?: boolean }
  | { readonly kind: 'check'; readonly label: string; readonly checked: boolean; readonly run: () => void }
  | { readonly kind: 'radio'; readonly label: string; readonly checked: boolean; readonly run: () => void }
  | { readonly kind: 'group'; readonly label: string; readonly items: readonly MenuItem[] }
  | { readonly kind: 'separator' };

export interface MenuButtonProps {
  readonly label: string;
  readonly items: readonly MenuItem[];
  readonly children: ReactNode;
  readonly className?: string;
  readonly align?: 'start' | 'end';
}

const ROLE = { action: 'menuitem', check: 'menuitemcheckbox', radio: 'menuitemradio' } as const;

function focusable(menu: HTMLElement | null): HTMLElement[] {
  return menu ? [...menu.querySelectorAll<HTMLElement>('[role^="menuitem"]')] : [];
}

function moveFocus(event: KeyboardEvent<HTMLDivElement>): void {
  const items = focusable(event.currentTarget);
  const at = items.indexOf(document.activeElement as HTMLElement);
  const step = { ArrowDown: 1, ArrowUp: -1 }[event.key as 'ArrowDown' | 'ArrowUp'];
  if (step !== undefined) {
    event.preventDefault();
    items[(at + step + items.length) % items.length]?.focus();
  } else if (event.key === 'Home' || event.key === 'End') {
    event.preventDefault();
    (event.key === 'Home' ? items[0] : items.at(-1))?.focus();
  }
}

/** A button that opens a menu of actions, check items and radio items, driven by mouse or keyboard. */
export function MenuButton({ label, items, children, className, align = 'end' }: MenuButtonProps) {
  const [open, setOpen] = useState(false);
  const wrap = useRef<HTMLDivElement>(null);
  const button = useRef<HTMLButtonElement>(null);
  const menu = useRef<HTMLDivElement>(null);

  useEffect(() => {
    if (!open) return;
    focusable(menu.current)[0]?.focus();
    const away = (e: PointerEvent) => {
      if (!wrap.current?.contains(e.target as Node)) setOpen(false);
    };
    document.addEventListener('pointerdown', away);
    return () => document.removeEventListener('pointerdown', away);
  }, [open]);

  const close = () => {
    setOpen(false);
    button.current?.focus();
  };
  const render = (item: MenuItem, i: number): ReactNode => {
    if (item.kind === 'separator') return <div key={i} role="separator" className="menu__separator" />;
    if (item.kind === 'group')
      return (
        <div key={i} role="group" aria-label={item.label} className="menu__group">
          <div className="menu__heading" aria-hidden>
            {item.label}
          </div>
          {item.items.map(render)}
        </div>
      );
    const checked = item.kind === 'action' ? undefined : item.checked;
    return (
      <button
        key={i}
        type="button"
        role={ROLE[item.kind]}
        aria-checked={checked}
        tabIndex={-1}
        className={item.kind === 'action' && item.danger ? 'menu__item menu__item--danger' : 'menu__item'}
        onClick={() => {
          close();
          item.run();
        }}
      >
        <span className="menu__mark" aria-hidden>
          {checked && <Check size={14} />}
        </span>
        {item.label}
      </button>
    );
  };

  return (
    <div className="menu-wrap" ref={wrap}>
      <button
        ref={button}
        type="button"
        className={className ?? 'icon-btn'}
        aria-label={label}
        title={label}
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={() => setOpen(!open)}
      >
        {children}
      </button>
      {open && (
        <div
          ref={menu}
          role="menu"
          aria-label={label}
          className={`menu menu--${align}`}
          onKeyDown={(e) => {
            if (e.key === 'Escape' || e.key === 'Tab') {
              e.preventDefault();
              close();
            } else moveFocus(e);
          }}
        >
          {items.map(render)}
        </div>
      )}
    </div>
  );
}
