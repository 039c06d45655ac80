import type { LucideIcon } from 'lucide-react';
import { forwardRef, type ButtonHTMLAttributes } from 'react';
import './ui.css';

export interface IconButtonProps extends Omit<ButtonHTMLAttributes<HTMLButtonElement>, 'aria-label' | 'title' | 'children' | 'type'> {
  /** Its accessible name, shown as its tooltip too. */
  readonly label: string;
  readonly icon: LucideIcon;
  /** The small kind that sits inside a row or a chip. */
  readonly small?: boolean;
  /** The icon's size in px; follows `small` when left out. */
  readonly iconSize?: number;
  /** A tooltip that says more than the label: the key that works it, what it is set to, why it is off. */
  readonly tooltip?: string;
}

/** A button that shows only an icon; its one label names it and is its tooltip. */
export const IconButton = forwardRef<HTMLButtonElement, IconButtonProps>(function IconButton({ label, icon: Icon, small, iconSize, tooltip, className, ...rest }, ref) {
  const classes = ['icon-btn', small && 'icon-btn--small', className].filter(Boolean).join(' ');
  return (
    <button {...rest} ref={ref} type="button" className={classes} aria-label={label} title={tooltip ?? label}>
      <Icon size={iconSize ?? (small ? 14 : 16)} aria-hidden />
    </button>
  );
});
