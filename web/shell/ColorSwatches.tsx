import { Check } from 'lucide-react';
import { t } from '../i18n';
import { LIST_COLORS } from '../model';

export interface ColorSwatchesProps {
  readonly value: string;
  readonly onPick: (color: string) => void;
}

/** The list colours as a row of radio buttons. */
export function ColorSwatches({ value, onPick }: ColorSwatchesProps) {
  return (
    <div className="swatches" role="radiogroup">
      {LIST_COLORS.map((c) => (
        <button
          key={c}
          type="button"
          role="radio"
          aria-checked={c === value}
          className="swatch"
          style={{ background: c }}
          aria-label={t('sidebar.colour', { c })}
          title={t('sidebar.colour', { c })}
          onClick={() => onPick(c)}
        >
          {c === value && <Check size={12} aria-hidden />}
        </button>
      ))}
    </div>
  );
}
