import { useState } from 'react';
import { t } from '../i18n';

/** The most minutes before that a reminder may be set: one week. */
export const CUSTOM_MINUTES_MAX = 10_080;

/** A typed number of minutes before, when it is a whole number from 0 to a week. */
export function customMinutes(text: string): number | null {
  if (!/^\s*\d+\s*$/.test(text)) return null;
  const n = Number(text);
  return n <= CUSTOM_MINUTES_MAX ? n : null;
}

export interface CustomMinutesInputProps {
  readonly label: string;
  readonly initial: number;
  readonly onSubmit: (minutes: number) => void;
  readonly onCancel: () => void;
}

/** A number of minutes from 0 to a week, with Set and Cancel. */
export function CustomMinutesInput({ label, initial, onSubmit, onCancel }: CustomMinutesInputProps) {
  const [text, setText] = useState(String(initial));
  const minutes = customMinutes(text);
  return (
    <span className="field-row">
      <input
        type="number"
        min={0}
        max={CUSTOM_MINUTES_MAX}
        aria-label={label}
        value={text}
        autoFocus
        onChange={(e) => setText(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === 'Enter' && minutes !== null) onSubmit(minutes);
          if (e.key === 'Escape') onCancel();
        }}
      />
      <span>{label}</span>
      <button type="button" disabled={minutes === null} onClick={() => minutes !== null && onSubmit(minutes)}>
        {t('detail.set')}
      </button>
      <button type="button" onClick={onCancel}>
        {t('common.cancel')}
      </button>
    </span>
  );
}
