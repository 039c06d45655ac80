import { useState } from 'react';
import { Popover } from '../ui';

export interface EmojiPickerProps {
  readonly value: string;
  readonly options: readonly string[];
  readonly label: string;
  readonly onChange: (emoji: string) => void;
}

/** A button showing the chosen emoji that opens a grid of the choices. */
export function EmojiPicker({ value, options, label, onChange }: EmojiPickerProps) {
  const [open, setOpen] = useState(false);
  const [button, setButton] = useState<HTMLButtonElement | null>(null);
  return (
    <>
      <button ref={setButton} type="button" className="emoji-picker__current" aria-label={`${label}: ${value}`} aria-haspopup="dialog" aria-expanded={open} onClick={() => setOpen((o) => !o)}>
        {value}
      </button>
      {open && button && (
        <Popover anchor={button} align="start" list label={label} onClose={() => setOpen(false)}>
          <div className="emoji-picker__grid">
            {options.map((emoji) => (
              <button
                key={emoji}
                type="button"
                className="emoji-picker__choice"
                aria-label={emoji}
                aria-pressed={emoji === value}
                onClick={() => {
                  onChange(emoji);
                  setOpen(false);
                }}
              >
                {emoji}
              </button>
            ))}
          </div>
        </Popover>
      )}
    </>
  );
}
