import { Minus, Plus } from 'lucide-react';
import { t } from '../i18n';
import { IconButton, NumberInput, snapNumber } from '../ui';

export interface StepperProps {
  readonly label: string;
  readonly value: number;
  readonly min: number;
  readonly max: number;
  readonly step?: number;
  /** Shown after the value (" min"). */
  readonly suffix?: string;
  readonly onChange: (value: number) => void;
}

/** A number with fewer and more buttons, kept within its range and on its steps. */
export function Stepper({ label, value, min, max, step = 1, suffix, onChange }: StepperProps) {
  const set = (n: number) => onChange(snapNumber(n, min, max, step));
  return (
    <div className="habit-stepper" role="group" aria-label={label}>
      <IconButton label={t('habits.fewer')} icon={Minus} disabled={value <= min} onClick={() => set(value - step)} />
      <NumberInput className="habit-stepper__value" aria-label={label} min={min} max={max} step={step} value={value} onChange={onChange} />
      {suffix && <span className="habit-stepper__suffix">{suffix}</span>}
      <IconButton label={t('habits.more')} icon={Plus} disabled={value >= max} onClick={() => set(value + step)} />
    </div>
  );
}
