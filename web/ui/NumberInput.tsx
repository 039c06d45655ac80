import { useState, type InputHTMLAttributes } from 'react';

/** The nearest allowed number at or below `n`: inside the range and on a step counted from `min`. */
export function snapNumber(n: number, min: number, max: number, step = 1): number {
  const inside = Math.min(max, Math.max(min, n));
  return Math.min(max, min + Math.floor((inside - min) / step + 1e-9) * step);
}

function allowed(n: number, min: number, max: number, step: number): boolean {
  return n >= min && n <= max && Math.abs(snapNumber(n, min, max, step) - n) < 1e-9;
}

export interface NumberInputProps extends Omit<InputHTMLAttributes<HTMLInputElement>, 'value' | 'onChange' | 'min' | 'max' | 'step' | 'type'> {
  readonly value: number;
  readonly min: number;
  readonly max: number;
  readonly step?: number;
  readonly onChange: (value: number) => void;
}

/**
 * A number field that keeps what is being typed. A number is passed on as soon as the text is an
 * allowed one; a half-typed one ("4" on the way to "45" where 5 is the least) stays as typed
 * instead of being pulled into the range under the next key, and is brought into it on leaving
 * the field or on Enter. Blank text left behind goes back to the number it had.
 */
export function NumberInput({ value, min, max, step = 1, onChange, onBlur, onKeyDown, ...rest }: NumberInputProps) {
  const [draft, setDraft] = useState<string | null>(null);
  const settle = () => {
    if (draft === null) return;
    const n = Number(draft);
    if (draft.trim() !== '' && Number.isFinite(n)) {
      const kept = snapNumber(n, min, max, step);
      if (kept !== value) onChange(kept);
    }
    setDraft(null);
  };
  return (
    <input
      {...rest}
      type="number"
      min={min}
      max={max}
      step={step}
      value={draft ?? String(value)}
      onChange={(e) => {
        const text = e.target.value;
        setDraft(text);
        const n = Number(text);
        if (text.trim() !== '' && Number.isFinite(n) && allowed(n, min, max, step) && n !== value) onChange(n);
      }}
      onBlur={(e) => {
        settle();
        onBlur?.(e);
      }}
      onKeyDown={(e) => {
        if (e.key === 'Enter') settle();
        onKeyDown?.(e);
      }}
    />
  );
}
