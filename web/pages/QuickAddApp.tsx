// The quick-add window: a field, the chips of what the main page read in it, and a footer. It
// keeps no data; every text, the theme and the add itself come from the main window's page.
import { Calendar, Flag, Hash, Hourglass, ListChecks, Plus, Repeat, Target, Timer, type LucideIcon } from 'lucide-react';
import { useEffect, useRef, useState, type FormEvent } from 'react';
import { QUICK_ADD_EVENTS, listen, type QuickAddChip, type QuickAddChipKind, type QuickAddCommand, type QuickAddPreview, type QuickAddSetup } from '../framework';
import { applyTheme, closeOnEscape, call, send } from './smallPage';

export const QUICK_ADD_MAX_LENGTH = 1000;

const CHIP_ICON: Readonly<Record<QuickAddChipKind, LucideIcon>> = {
  date: Calendar,
  deadline: Hourglass,
  repeat: Repeat,
  list: ListChecks,
  tag: Hash,
  priority: Flag,
  estimate: Timer,
  target: Target,
};

function command(cmd: QuickAddCommand): void {
  send(QUICK_ADD_EVENTS.cmd, cmd);
}

function ChipView({ chip }: { readonly chip: QuickAddChip }) {
  const Icon = CHIP_ICON[chip.kind];
  const level = chip.kind === 'priority' ? ` qa-chip--p${chip.level ?? 1}` : '';
  return (
    <li className={`qa-chip qa-chip--${chip.kind}${level}`} title={chip.text}>
      <Icon size={12} aria-hidden="true" />
      <span className="qa-chip__text">{chip.text}</span>
    </li>
  );
}

export function QuickAddApp() {
  const [setup, setSetup] = useState<QuickAddSetup | null>(null);
  const [text, setText] = useState('');
  const [preview, setPreview] = useState<QuickAddPreview | null>(null);
  // Answers to older texts arrive late; only the answer to the latest one is shown.
  const seq = useRef(0);
  const input = useRef<HTMLInputElement>(null);

  useEffect(() => {
    const stops = [
      listen<QuickAddSetup>(QUICK_ADD_EVENTS.setup, (next) => {
        setSetup(next);
        applyTheme(next.theme, next.lang);
      }),
      listen<QuickAddPreview>(QUICK_ADD_EVENTS.preview, (next) => {
        if (next.seq === seq.current) setPreview(next);
      }),
      listen(QUICK_ADD_EVENTS.shown, () => {
        seq.current += 1;
        setText('');
        setPreview(null);
        input.current?.focus();
        command({ kind: 'ready' });
      }),
      closeOnEscape('quick_add_hide'),
    ];
    command({ kind: 'ready' });
    input.current?.focus();
    return () => stops.forEach((stop) => stop());
  }, []);

  const onType = (next: string) => {
    setText(next);
    seq.current += 1;
    if (!next.trim()) {
      setPreview(null);
      return;
    }
    command({ kind: 'preview', seq: seq.current, text: next });
  };

  const onSubmit = (event: FormEvent) => {
    event.preventDefault();
    const typed = text.trim();
    seq.current += 1;
    setText('');
    setPreview(null);
    if (typed) command({ kind: 'add', text: typed });
    call('quick_add_hide');
  };

  return (
    <form className="qa-card" onSubmit={onSubmit}>
      <div className="qa-row">
        <Plus className="qa-plus" size={20} aria-hidden="true" />
        <input
          ref={input}
          className="qa-input"
          value={text}
          maxLength={QUICK_ADD_MAX_LENGTH}
          autoComplete="off"
          spellCheck
          placeholder={setup?.placeholder ?? ''}
          aria-label={setup?.placeholder ?? ''}
          onChange={(event) => onType(event.target.value)}
        />
      </div>
      <div className="qa-foot">
        <ul className="qa-chips">
          {preview?.chips.map((chip, i) => (
            <ChipView key={`${chip.kind}:${i}`} chip={chip} />
          ))}
        </ul>
        {/* The hint gives its room to the chips: the window does not grow, and they stay on its one line. */}
        {preview?.chips.length ? null : <span className="qa-footer">{setup?.footer ?? ''}</span>}
      </div>
    </form>
  );
}
