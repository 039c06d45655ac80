import { useState } from 'react';
import { t } from '../i18n';
import { Popover } from './Popover';

export interface EmojiPickerProps {
  readonly value: string;
  readonly options: readonly string[];
  readonly label: string;
  readonly onChange: (emoji: string) => void;
  /** Drawn behind the current emoji, as the record shows it. */
  readonly color?: string;
  /** Also a field for any emoji that is not among the options. */
  readonly free?: boolean;
}

export const EMOJI_FREE_MAX = 16;

/** A button showing the chosen emoji that opens a grid of the choices. */
export function EmojiPicker({ value, options, label, onChange, color, free }: EmojiPickerProps) {
  const [open, setOpen] = useState(false);
  const [button, setButton] = useState<HTMLButtonElement | null>(null);
  const other = !options.includes(value);
  return (
    <>
      <button
        ref={setButton}
        type="button"
        className="emoji-picker__current"
        style={color ? { background: color } : undefined}
        aria-label={`${label}: ${value}`}
        aria-haspopup="dialog"
        aria-expanded={open}
        onClick={() => setOpen((o) => !o)}
      >
        {value}
      </button>
      {open && button && (
        <Popover anchor={button} align="start" list label={label} onClose={() => setOpen(false)}>
          <div className="emoji-picker__grid" role="radiogroup" aria-label={label}>
            {options.map((emoji) => (
              <button
                key={emoji}
                type="button"
                role="radio"
                className="emoji-picker__choice"
                aria-label={emoji}
                aria-checked={emoji === value}
                onClick={() => {
                  onChange(emoji);
                  setOpen(false);
                }}
              >
                {emoji}
              </button>
            ))}
          </div>
          {free && (
            <input
              className={other ? 'field emoji-picker__free emoji-picker__free--on' : 'field emoji-picker__free'}
              placeholder="＋"
              maxLength={EMOJI_FREE_MAX}
              aria-label={t('emojiPicker.free')}
              title={t('emojiPicker.free')}
              value={other ? value : ''}
              onChange={(e) => {
                const text = e.target.value.trim();
                if (text) onChange(text);
              }}
            />
          )}
        </Popover>
      )}
    </>
  );
}
