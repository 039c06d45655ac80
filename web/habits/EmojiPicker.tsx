import { useEffect, useId, useRef, useState } from 'react';

export interface EmojiPickerProps {
  readonly value: string;
  readonly options: readonly string[];
  readonly label: string;
  readonly onChange: (emoji: string) => void;
}

/** A button showing the chosen emoji that opens a grid of the choices. */
export function EmojiPicker({ value, options, label, onChange }: EmojiPickerProps) {
  const [open, setOpen] = useState(false);
  const ref = useRef<HTMLDivElement>(null);
  const gridId = useId();

  useEffect(() => {
    if (!open) return;
    const away = (event: PointerEvent) => {
      if (ref.current && !ref.current.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('pointerdown', away, true);
    ref.current?.querySelector<HTMLButtonElement>('[aria-pressed=true], .emoji-picker__choice')?.focus();
    return () => document.removeEventListener('pointerdown', away, true);
  }, [open]);

  return (
    <div className="emoji-picker" ref={ref}>
      <button
        type="button"
        className="emoji-picker__current"
        aria-label={`${label}: ${value}`}
        aria-expanded={open}
        aria-controls={gridId}
        onClick={() => setOpen((o) => !o)}
      >
        {value}
      </button>
      {open && (
        <div
          id={gridId}
          className="emoji-picker__grid"
          role="group"
          aria-label={label}
          onKeyDown={(event) => {
            if (event.key === 'Escape') {
              event.stopPropagation();
              event.preventDefault();
              setOpen(false);
            }
          }}
        >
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
      )}
    </div>
  );
}
