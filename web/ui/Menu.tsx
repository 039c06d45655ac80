import { Check, ChevronRight, type LucideIcon } from 'lucide-react';
import { useRef, useState, type KeyboardEvent, type ReactNode } from 'react';
import { Floating, usePlaced } from './floating';
import { keepInside, placeBeside, placeUnder, type Align, type Point } from './placement';
import { useOpenedFrom } from './useOpenedFrom';
import './ui.css';

/** One entry of a menu, as data. */
export type MenuItem =
  | { readonly kind: 'action'; readonly label: string; readonly run: () => void; readonly danger?: boolean; readonly icon?: LucideIcon }
  | { readonly kind: 'check'; readonly label: string; readonly checked: boolean; readonly run: () => void; readonly icon?: LucideIcon }
  | { readonly kind: 'radio'; readonly label: string; readonly checked: boolean; readonly run: () => void }
  /** Items under a heading. */
  | { readonly kind: 'group'; readonly label: string; readonly items: readonly MenuItem[] }
  /** Items in a menu of their own that opens beside this one. */
  | { readonly kind: 'submenu'; readonly label: string; readonly items: readonly MenuItem[] }
  /** A row of colours to pick one from. */
  | {
      readonly kind: 'swatches';
      readonly label: string;
      readonly value: string;
      readonly choices: readonly { readonly value: string; readonly label: string }[];
      readonly pick: (value: string) => void;
    }
  | { readonly kind: 'separator' };

type Leaf = Extract<MenuItem, { kind: 'action' | 'check' | 'radio' }>;

const ROLE = { action: 'menuitem', check: 'menuitemcheckbox', radio: 'menuitemradio' } as const;

/** The items of this menu itself, not of a sub-menu open inside it. */
function itemsOf(menu: HTMLElement): HTMLElement[] {
  return [...menu.querySelectorAll<HTMLElement>('[role^="menuitem"]')].filter((el) => el.closest('[role="menu"]') === menu);
}

/** Arrow keys move between a menu's items, round the ends; Home and End go to the first and last. */
function moveFocus(event: KeyboardEvent<HTMLElement>): void {
  const items = itemsOf(event.currentTarget);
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

function LeafItem({ item, onPick }: { readonly item: Leaf; readonly onPick: () => void }) {
  const checked = item.kind === 'action' ? undefined : item.checked;
  const Icon = item.kind === 'radio' ? undefined : item.icon;
  return (
    <button
      type="button"
      role={ROLE[item.kind]}
      aria-checked={checked}
      tabIndex={-1}
      className={item.kind === 'action' && item.danger ? 'menu__item menu__item--danger' : 'menu__item'}
      onClick={() => {
        onPick();
        item.run();
      }}
    >
      {/* The leading column: the check of a chosen item, else the item's icon. */}
      <span className={Icon && !checked ? 'menu__mark menu__mark--icon' : 'menu__mark'} aria-hidden>
        {checked ? <Check size={14} /> : Icon && <Icon size={15} />}
      </span>
      {item.label}
    </button>
  );
}

function Swatches({ item, onPick }: { readonly item: Extract<MenuItem, { kind: 'swatches' }>; readonly onPick: () => void }) {
  return (
    <div className="swatches menu__swatches" role="group" aria-label={item.label}>
      {item.choices.map((c) => (
        <button
          key={c.value}
          type="button"
          role="menuitemradio"
          aria-checked={c.value === item.value}
          tabIndex={-1}
          className="swatch"
          style={{ background: c.value }}
          aria-label={c.label}
          title={c.label}
          onClick={() => {
            onPick();
            item.pick(c.value);
          }}
        >
          {c.value === item.value && <Check size={12} aria-hidden />}
        </button>
      ))}
    </div>
  );
}

function Submenu({
  label,
  items,
  open,
  onOpen,
  onPick,
}: {
  readonly label: string;
  readonly items: readonly MenuItem[];
  readonly open: boolean;
  readonly onOpen: (open: boolean) => void;
  readonly onPick: () => void;
}) {
  const item = useRef<HTMLButtonElement>(null);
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
          if (e.key !== 'ArrowRight' && e.key !== 'Enter') return;
          e.preventDefault();
          e.stopPropagation();
          onOpen(true);
          requestAnimationFrame(() => item.current?.parentElement?.querySelector<HTMLElement>('[role="menu"] [role^="menuitem"]')?.focus());
        }}
      >
        <span className="menu__mark" aria-hidden />
        {label}
        <ChevronRight size={14} className="menu__chevron" aria-hidden />
      </button>
      {open && item.current && (
        <SubmenuBox
          item={item.current}
          label={label}
          items={items}
          onPick={onPick}
          onBack={() => {
            onOpen(false);
            item.current?.focus();
          }}
        />
      )}
    </div>
  );
}

function SubmenuBox({
  item,
  label,
  items,
  onPick,
  onBack,
}: {
  readonly item: HTMLElement;
  readonly label: string;
  readonly items: readonly MenuItem[];
  readonly onPick: () => void;
  readonly onBack: () => void;
}) {
  const box = useRef<HTMLDivElement>(null);
  const [maxHeight, setMaxHeight] = useState<number | undefined>(undefined);
  const style = usePlaced(
    box,
    item,
    (size, view) => {
      // Its whole height, not the part a previous placing let it show.
      const placed = placeBeside(item.getBoundingClientRect(), { width: size.width, height: box.current?.scrollHeight ?? size.height }, view);
      setMaxHeight(placed.maxHeight);
      return placed;
    },
    [],
  );
  return (
    <div
      ref={box}
      role="menu"
      aria-label={label}
      className="menu menu--sub"
      style={{ ...style, maxHeight }}
      onKeyDown={(e) => {
        // Its keys are its own: Escape and Left close it alone, back onto its item.
        e.stopPropagation();
        if (e.key === 'ArrowLeft' || e.key === 'Escape') {
          e.preventDefault();
          onBack();
        } else moveFocus(e);
      }}
    >
      <MenuItems items={items} onPick={onPick} />
    </div>
  );
}

function MenuItems({ items, onPick }: { readonly items: readonly MenuItem[]; readonly onPick: () => void }) {
  const [sub, setSub] = useState<number | null>(null);
  const render = (item: MenuItem, i: number): ReactNode => {
    switch (item.kind) {
      case 'separator':
        return <div key={i} role="separator" className="menu__separator" />;
      case 'group':
        return (
          <div key={i} role="group" aria-label={item.label} className="menu__group">
            <div className="menu__heading" aria-hidden>
              {item.label}
            </div>
            {item.items.map(render)}
          </div>
        );
      case 'submenu':
        return <Submenu key={i} label={item.label} items={item.items} open={sub === i} onOpen={(open) => setSub(open ? i : sub === i ? null : sub)} onPick={onPick} />;
      case 'swatches':
        return <Swatches key={i} item={item} onPick={onPick} />;
      default:
        return <LeafItem key={i} item={item} onPick={onPick} />;
    }
  };
  return <>{items.map(render)}</>;
}

export interface MenuProps {
  /** The menu's accessible name. */
  readonly label: string;
  readonly items: readonly MenuItem[];
  readonly onClose: () => void;
  /** The control it opens under, or the point it opens at (a context menu). */
  readonly anchor: HTMLElement | Point;
  /** Under a control: lined up with its left (start) or right (end) edge. */
  readonly align?: Align;
  /** Shown above the items and outside the menu role: a title, a control that is no menu item. */
  readonly header?: ReactNode;
}

/**
 * A floating menu of actions, check and radio items, groups, colours and sub-menus, worked by
 * pointer or keyboard (arrows, Home, End; Right and Left into and out of a sub-menu). A pick, a
 * press outside, Escape or Tab closes it, and the focus goes back where it was.
 */
export function Menu({ label, items, onClose, anchor, align = 'end', header }: MenuProps) {
  const control = anchor instanceof HTMLElement ? anchor : null;
  return (
    <Floating
      anchor={control}
      place={(box, view) => (control ? placeUnder(control.getBoundingClientRect(), box, view, align) : keepInside(anchor as Point, box, view))}
      placeAgain={control ? [] : [(anchor as Point).x, (anchor as Point).y]}
      onClose={onClose}
      className="menu"
    >
      {header}
      <div
        role="menu"
        aria-label={label}
        onKeyDown={(e) => {
          if (e.key === 'Tab') {
            e.preventDefault();
            onClose();
          } else moveFocus(e);
        }}
      >
        <MenuItems items={items} onPick={onClose} />
      </div>
    </Floating>
  );
}

export interface MenuButtonProps {
  /** The button's and the menu's accessible name, shown as the button's tooltip while the menu is closed. */
  readonly label: string;
  readonly items: readonly MenuItem[];
  /** What the button shows (an icon). */
  readonly children: ReactNode;
  readonly className?: string;
  readonly align?: Align;
}

/** A button that opens a menu under itself. */
export function MenuButton({ label, items, children, className, align = 'end' }: MenuButtonProps) {
  const opened = useOpenedFrom<HTMLButtonElement>();
  const open = opened.at !== null;
  return (
    <>
      {/* The tooltip is the label again, and while the menu is open it would only cover it. */}
      <button
        type="button"
        className={className ?? 'icon-btn'}
        aria-label={label}
        title={open ? undefined : label}
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={(e) => opened.toggle(e.currentTarget)}
      >
        {children}
      </button>
      {opened.at && <Menu label={label} items={items} anchor={opened.at} align={align} onClose={opened.close} />}
    </>
  );
}
