import type { InputHTMLAttributes } from 'react';

export interface TextFieldProps extends Omit<InputHTMLAttributes<HTMLInputElement>, 'onChange' | 'value'> {
  readonly label: string;
  readonly value: string;
  readonly onText: (text: string) => void;
}

/** A one-line field whose label is its accessible name and its placeholder. */
export function TextField({ label, value, onText, className, ...rest }: TextFieldProps) {
  return <input {...rest} className={className ? `field ${className}` : 'field'} aria-label={label} placeholder={rest.placeholder ?? label} value={value} onChange={(e) => onText(e.target.value)} />;
}
