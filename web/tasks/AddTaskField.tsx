import { useMemo } from 'react';
import { SmartInput, type QuickAddOptions, type SmartInputHost } from '../entry';
import type { View } from '../model';
import { uiStore, useUi } from '../shell';

export interface AddTaskFieldProps {
  readonly label: string;
  /** A column's own placeholder; the main field shows the one for its view. */
  readonly placeholder?: string;
  /** What a task added here gets unless the text says otherwise. */
  readonly defaults: QuickAddOptions;
  /** Takes the focus when the frame asks for the add field. */
  readonly main?: boolean;
  readonly className?: string;
}

/** The view a field adds into: its list or tag when it has one, else the page's view. */
function fieldView(defaults: QuickAddOptions, current: View): View {
  if (defaults.defaultListId) return { kind: 'list', id: defaults.defaultListId };
  if (defaults.defaultTag) return { kind: 'tag', name: defaults.defaultTag };
  return current;
}

/** The page's add field: the smart input wired to this window's focus requests and toasts. */
export function AddTaskField({ label, placeholder, defaults, main, className }: AddTaskFieldProps) {
  const current = useUi((s) => s.view);
  const focusNonce = useUi((s) => s.quickAddFocusNonce);
  const host: SmartInputHost = useMemo(
    () => ({
      focusNonce,
      showToast: (text, action) => uiStore.getState().showToast(text, action),
      openTask: (id) => uiStore.getState().selectTask(id),
    }),
    [focusNonce],
  );
  return (
    <SmartInput
      view={fieldView(defaults, current)}
      defaultDue={defaults.defaultDue ?? null}
      {...(defaults.defaultSectionId ? { sectionId: defaults.defaultSectionId } : {})}
      {...(placeholder !== undefined ? { placeholder } : {})}
      label={label}
      main={main ?? false}
      short={!main}
      {...(className !== undefined ? { className } : {})}
      host={host}
    />
  );
}
