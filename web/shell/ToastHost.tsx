import { X } from 'lucide-react';
import { useEffect, useState } from 'react';
import { createPortal } from 'react-dom';
import { t } from '../i18n';
import { nextDialogStack } from './dialogStack';
import { useUi, uiStore } from './uiStore';

/** The top-most open modal dialog, followed as dialogs open and close; null when none is open. */
function useTopDialog(): HTMLDialogElement | null {
  const [top, setTop] = useState<HTMLDialogElement | null>(null);
  useEffect(() => {
    let stack: HTMLDialogElement[] = [];
    const update = () => {
      stack = nextDialogStack(stack, [...document.querySelectorAll<HTMLDialogElement>('dialog[open]')]);
      setTop(stack.at(-1) ?? null);
    };
    const observer = new MutationObserver(update);
    observer.observe(document.body, { subtree: true, childList: true, attributes: true, attributeFilter: ['open'] });
    update();
    return () => observer.disconnect();
  }, []);
  return top;
}

/**
 * The one toast. While a modal dialog is open it is drawn inside the top-most one, since
 * anything outside sits below the modal backdrop.
 */
export function ToastHost() {
  const toast = useUi((s) => s.toast);
  const top = useTopDialog();
  if (!toast) return null;
  const { action } = toast;
  const element = (
    <div key={toast.id} className="toast" role="status">
      <span className="toast__text">{toast.text}</span>
      {action && (
        <button
          type="button"
          className="toast__action"
          onClick={() => {
            action.run();
            // An action that shows a toast of its own keeps it.
            uiStore.getState().dismissToast(toast.id);
          }}
        >
          {action.label}
        </button>
      )}
      {toast.sticky && (
        <button type="button" className="toast__close" aria-label={t('common.dismiss')} title={t('common.dismiss')} onClick={() => uiStore.getState().dismissToast()}>
          <X size={14} aria-hidden />
        </button>
      )}
    </div>
  );
  return top ? createPortal(element, top) : element;
}
