import { Plus } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { buildQuickAddInput, type QuickAddOptions } from '../entry';
import { useUi } from '../shell';
import { store } from '../store';

export interface AddTaskFieldProps {
  readonly label: string;
  readonly placeholder: string;
  /** What a task added here gets unless the text says otherwise. */
  readonly defaults: QuickAddOptions;
  /** Takes the focus when the frame asks for the add field. */
  readonly main?: boolean;
  readonly className?: string;
}

/** Reads the typed text (dates, #tags, ~lists, priorities) and adds the task. */
export function addTypedTask(text: string, defaults: QuickAddOptions): boolean {
  const built = buildQuickAddInput(store.getState(), text, { ...defaults, now: Date.now() });
  if (!built) return false;
  return store.getState().addTask(built.input) !== undefined;
}

export function AddTaskField({ label, placeholder, defaults, main, className }: AddTaskFieldProps) {
  const [text, setText] = useState('');
  const ref = useRef<HTMLInputElement>(null);
  const focusNonce = useUi((s) => s.quickAddFocusNonce);
  useEffect(() => {
    if (main && focusNonce > 0) ref.current?.focus();
  }, [main, focusNonce]);

  return (
    <form
      className={className ? `add-task ${className}` : 'add-task'}
      onSubmit={(e) => {
        e.preventDefault();
        if (addTypedTask(text, defaults)) setText('');
      }}
    >
      <Plus size={16} className="add-task__icon" aria-hidden />
      <input
        ref={ref}
        className="add-task__input"
        value={text}
        aria-label={label}
        placeholder={placeholder}
        maxLength={1000}
        onChange={(e) => setText(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === 'Escape') {
            setText('');
            e.currentTarget.blur();
          }
        }}
      />
    </form>
  );
}
