import { cloneElement, useId, type ReactElement, type ReactNode } from 'react';
import './ui.css';

interface Labelled {
  id?: string;
  'aria-describedby'?: string;
  'aria-invalid'?: boolean;
}

export interface FieldProps {
  /** Names the control: the only name it has. */
  readonly label: string;
  /** The control the label names. */
  readonly control: ReactElement<Labelled>;
  /** A line under it that says more (or what its value means). */
  readonly hint?: ReactNode;
  readonly error?: string | null;
  /** More controls on the same row (a second input, a remove button), each with a name of its own. */
  readonly children?: ReactNode;
  readonly className?: string;
}

/** One form row: a label, the control it names, then more controls, a hint and an error. */
export function Field({ label, control, hint, error, children, className }: FieldProps) {
  const id = useId();
  const hintId = `${id}-hint`;
  const errorId = `${id}-error`;
  const described = [hint ? hintId : null, error ? errorId : null].filter(Boolean).join(' ');
  return (
    <div className={className ? `field-row ${className}` : 'field-row'}>
      <label className="field-row__label" htmlFor={id}>
        {label}
      </label>
      {cloneElement(control, { id, 'aria-describedby': described || undefined, 'aria-invalid': error ? true : undefined })}
      {children}
      {hint && (
        <span id={hintId} className="hint">
          {hint}
        </span>
      )}
      {error && (
        <span id={errorId} className="field-row__error" role="alert">
          {error}
        </span>
      )}
    </div>
  );
}
