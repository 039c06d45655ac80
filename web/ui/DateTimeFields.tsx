import { useState, type InputHTMLAttributes } from 'react';
import { formatDateNumeric, formatTime, parseTypedDate, parseTypedTime, todayStr } from '../model';

type InputProps = Omit<InputHTMLAttributes<HTMLInputElement>, 'value' | 'onChange' | 'type' | 'min' | 'max'>;

export interface TypedFieldProps extends InputProps {
  /** "YYYY-MM-DD" or "HH:MM"; "" for none. */
  readonly value: string;
  /** The new value once the typing is left or ended with Enter; "" when the field was emptied. */
  readonly onChange: (next: string) => void;
}

interface Typing {
  readonly format: (value: string) => string;
  /** The value of a typed text, "" for an empty one, null for one that names nothing. */
  readonly parse: (text: string) => string | null;
}

/**
 * A text field for a date or a time written the way the rest of the page writes them. The
 * platform's own fields write in its locale whatever the user chose, and show a grey value when
 * empty that reads as if one were set; this one shows nothing until there is a value.
 */
function TypedField({ value, onChange, format, parse, onKeyDown, onBlur, ...rest }: TypedFieldProps & Typing) {
  const [typing, setTyping] = useState<string | null>(null);
  const shown = typing ?? (value === '' ? '' : format(value));
  // What was typed is taken when the field is left, however it is left; text that names no date or
  // time gives the field back its value.
  const commit = (text: string) => {
    setTyping(null);
    const next = parse(text);
    if (next !== null && next !== value) onChange(next);
  };
  return (
    <input
      {...rest}
      type="text"
      inputMode="text"
      autoComplete="off"
      spellCheck={false}
      value={shown}
      aria-invalid={typing !== null && parse(typing) === null ? true : undefined}
      onChange={(e) => setTyping(e.target.value)}
      onBlur={(e) => {
        if (typing !== null) commit(e.currentTarget.value);
        onBlur?.(e);
      }}
      onKeyDown={(e) => {
        if (e.key === 'Enter' && typing !== null) commit(e.currentTarget.value);
        if (e.key === 'Escape' && typing !== null) {
          e.stopPropagation();
          setTyping(null);
        }
        onKeyDown?.(e);
      }}
    />
  );
}

export interface DateFieldProps extends TypedFieldProps {
  /** The earliest day taken; an earlier one gives the field back its value. */
  readonly min?: string;
}

/** A day typed in the date order in force. */
export function DateField({ min, ...props }: DateFieldProps) {
  const parse = (text: string) => {
    if (text.trim() === '') return '';
    const day = parseTypedDate(text, todayStr());
    return day !== null && (min === undefined || day >= min) ? day : null;
  };
  return <TypedField {...props} format={formatDateNumeric} parse={parse} />;
}

/** A time of day typed in the clock in force. */
export function TimeField(props: TypedFieldProps) {
  return <TypedField {...props} format={(time) => formatTime(time)} parse={parseTypedTime} />;
}
