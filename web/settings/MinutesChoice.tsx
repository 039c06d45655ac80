import { t } from '../i18n';
import { describeOffset } from '../model';

/** Off, at the start, or so long before. */
export function minutesBeforeLabel(minutes: number | null, off = t('notifications.off')): string {
  if (minutes === null) return off;
  return minutes === 0 ? t('notifications.atTheStart') : describeOffset(minutes);
}

export interface MinutesChoiceProps {
  readonly label: string;
  readonly choices: readonly (number | null)[];
  readonly value: number | null;
  readonly onChange: (minutes: number | null) => void;
  /** The name of the null choice, "Off" unless given. */
  readonly off?: string;
}

/** A choice of how long before something a reminder comes; a value not among the choices is kept as one. */
export function MinutesChoice({ label, choices, value, onChange, off }: MinutesChoiceProps) {
  const all = choices.includes(value) ? choices : [...choices, value];
  return (
    <select className="field field--small" aria-label={label} value={value === null ? 'off' : String(value)} onChange={(e) => onChange(e.target.value === 'off' ? null : Number(e.target.value))}>
      {all.map((m) => (
        <option key={m ?? 'off'} value={m === null ? 'off' : String(m)}>
          {minutesBeforeLabel(m, off)}
        </option>
      ))}
    </select>
  );
}
