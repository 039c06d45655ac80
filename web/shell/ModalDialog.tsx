import { X } from 'lucide-react';
import { useLayoutEffect, useRef, type CSSProperties, type MouseEvent, type ReactNode, type SyntheticEvent } from 'react';
import { t } from '../i18n';
import { firstTextField } from './dialogStack';
import { IconButton } from '../ui';

export interface ModalDialogProps {
  readonly open: boolean;
  readonly title?: string;
  /** Its accessible name when it draws its title itself. */
  readonly label?: string;
  /** Pixels; sets the dialog's width token. */
  readonly width?: number;
  readonly className?: string;
  /** A backdrop click does not close it, and its first text field takes the focus. */
  readonly staysOpen?: boolean;
  readonly onClose: () => void;
  readonly children?: ReactNode;
}

/** The one modal frame of the pages, on the platform's dialog element. */
export function ModalDialog({ open, title, label, width, className, staysOpen, onClose, children }: ModalDialogProps) {
  const ref = useRef<HTMLDialogElement>(null);
  const bodyRef = useRef<HTMLDivElement>(null);
  const headerRef = useRef<HTMLElement>(null);

  // In the same commit as its content: a dialog whose content and name are gone but which is still
  // open as a modal would, until a later effect closed it, swallow clicks meant for the page.
  useLayoutEffect(() => {
    const dialog = ref.current;
    if (!dialog) return;
    if (open && !dialog.open) dialog.showModal();
    else if (!open && dialog.open) dialog.close();
    if (open && staysOpen && bodyRef.current) {
      const active = document.activeElement;
      const inside = active !== null && dialog.contains(active) && !headerRef.current?.contains(active);
      if (!inside) firstTextField(bodyRef.current)?.focus();
    }
  }, [open, staysOpen]);

  // Escape: the page decides whether the dialog closes.
  const onCancel = (event: SyntheticEvent<HTMLDialogElement>) => {
    event.preventDefault();
    onClose();
  };
  const onBackdrop = (event: MouseEvent<HTMLDialogElement>) => {
    if (event.target === ref.current && !staysOpen) onClose();
  };
  const style = width === undefined ? undefined : ({ '--dialog-w': `${width}px` } as CSSProperties);

  return (
    <dialog ref={ref} aria-label={title ?? label} className={className ? `dialog ${className}` : 'dialog'} style={style} onCancel={onCancel} onClick={onBackdrop}>
      {open && (
        <>
          {title !== undefined && (
            <header ref={headerRef} className="dialog__header">
              <h2 className="dialog__title">{title}</h2>
              <IconButton label={t('common.close')} icon={X} iconSize={18} className="dialog__close" onClick={onClose} />
            </header>
          )}
          <div ref={bodyRef} className="dialog__body">
            {children}
          </div>
        </>
      )}
    </dialog>
  );
}
