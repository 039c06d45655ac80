import { CircleHelp, Plus, Repeat, X } from 'lucide-react';
import { useEffect, useLayoutEffect, useMemo, useRef, useState, type KeyboardEvent } from 'react';
import { t } from '../i18n';
import { TITLE_MAX, describeRecurrence, laterPatch, liveTags, taskIndex, todayStr, type Due, type Recurrence, type View } from '../model';
import { store, useVesk } from '../store';
import { IconButton, Menu } from '../ui';
import { buildQuickAddInput } from './quickAdd';
import { parseTaskInput, warmParser } from './parseTaskInput';
import { applySuggestion, chipsOf, dueOnAdd, hiddenFromView, keepingAsText, quickAddPlaceholder, suggestionsFor, tasksMadeForPlaceholder, tokenAt, type Suggestion } from './chips';
import './smartInput.css';

/** What the field needs of the window: its focus requests, toasts and opening a task. */
export interface SmartInputHost {
  readonly focusNonce: number;
  readonly showToast: (text: string, action?: { readonly label: string; readonly run: () => void }) => void;
  readonly openTask: (id: string) => void;
}

export interface SmartInputProps {
  readonly view: View;
  readonly defaultDue?: Due | null;
  /** The section the field adds into; absent for the page's main field. */
  readonly sectionId?: string;
  readonly placeholder?: string;
  readonly onAdded?: (id: string) => void;
  /** The accessible name of the field. */
  readonly label: string;
  /** The page's main field: it carries the element id "quick-add-input" and takes focus requests. */
  readonly main?: boolean;
  readonly short?: boolean;
  readonly className?: string;
  readonly host: SmartInputHost;
}

const REPEAT_CHOICES: readonly { key: string; rule: Recurrence | null }[] = [
  { key: 'quickAdd.noRepeat', rule: null },
  { key: 'recurrence.daily', rule: { freq: 'daily', interval: 1 } },
  { key: 'recurrence.weekdays', rule: { freq: 'weekdays', interval: 1 } },
  { key: 'recurrence.weekly', rule: { freq: 'weekly', interval: 1 } },
  { key: 'recurrence.monthly', rule: { freq: 'monthly', interval: 1 } },
  { key: 'recurrence.yearly', rule: { freq: 'yearly', interval: 1 } },
];

const HELP_ROWS: readonly { example: string; key: string }[] = [
  { example: 'tomorrow 5pm, next fri, in 3 days, 12 oct', key: 'quickAdd.helpDate' },
  { example: 'by friday, before the 15th', key: 'quickAdd.helpDeadline' },
  { example: 'every day, every mon wed, weekdays, monthly', key: 'quickAdd.helpRepeat' },
  { example: '#errands', key: 'quickAdd.helpTag' },
  { example: '~Work', key: 'quickAdd.helpList' },
  { example: '!high  !medium  !low   (or !!! !! !)', key: 'quickAdd.helpPriority' },
  { example: 'estimate 1h, est 30m', key: 'quickAdd.helpEstimate' },
];

/** The add-task field: reads the text as it is typed, shows chips and suggestions, adds on Enter. */
export function SmartInput({ view, defaultDue = null, sectionId, placeholder, onAdded, label, main, short, className, host }: SmartInputProps) {
  const [text, setText] = useState('');
  const [caret, setCaret] = useState(0);
  const [highlight, setHighlight] = useState(-1);
  const [dismissedAt, setDismissedAt] = useState<number | null>(null);
  const [keepAsText, setKeepAsText] = useState<readonly string[]>([]);
  const [repeatOverride, setRepeatOverride] = useState<Recurrence | null | undefined>(undefined);
  // The control the repeat choices opened from: the tool button, or the repeat chip.
  const [pickerAt, setPickerAt] = useState<HTMLElement | null>(null);
  const [helpOpen, setHelpOpen] = useState(false);
  const composing = useRef(false);
  const ref = useRef<HTMLInputElement>(null);
  // Where a picked suggestion leaves the caret, set as the field takes its text: a key typed right
  // after the pick must land there, not where a later frame would put the caret back.
  const caretAfterPick = useRef<number | null>(null);
  const listMap = useVesk((s) => s.lists);
  const tagMap = useVesk((s) => s.tags);
  const tasks = useVesk((s) => s.tasks);

  const lists = useMemo(() => [...listMap.values()].filter((l) => !l.deleted), [listMap]);
  const tagNames = useMemo(() => liveTags(tagMap).map((tag) => tag.name), [tagMap]);
  const tasksMade = useMemo(() => tasksMadeForPlaceholder(taskIndex(tasks)), [tasks]);

  useEffect(() => {
    if (main && host.focusNonce > 0) ref.current?.focus();
  }, [main, host.focusNonce]);

  const now = Date.now();
  const parsed = useMemo(
    () => (text.trim() ? parseTaskInput(text, { now, knownLists: lists.map((l) => l.name), keepAsText, day: defaultDue?.date ?? null, estimates: true }) : null),
    // The parse follows the text; the clock only matters to what a word like "tomorrow" means.
    [text, lists, keepAsText, defaultDue?.date],
  );
  const repeat = repeatOverride !== undefined ? repeatOverride : (parsed?.recurrence ?? null);
  const chips = parsed ? chipsOf(parsed, repeat, lists, now) : [];

  const token = tokenAt(text, caret);
  const suggestions: Suggestion[] = token && token.start !== dismissedAt ? suggestionsFor(token, { tagNames, lists }) : [];
  const open = suggestions.length > 0;
  const listboxId = `${main ? 'quick-add' : `add-${sectionId ?? 'field'}`}-suggestions`;

  const change = (next: string, at: number) => {
    setText(next);
    setCaret(at);
    setHighlight(-1);
    // A dismissal holds for its own token only: the next token offers suggestions again.
    if (dismissedAt !== null && tokenAt(next, at)?.start !== dismissedAt) setDismissedAt(null);
    if (!next.trim()) {
      setKeepAsText([]);
      setRepeatOverride(undefined);
    }
  };

  const pick = (s: Suggestion) => {
    if (!token) return;
    const after = applySuggestion(text, caret, token, s.insert);
    if (after.text === text) ref.current?.setSelectionRange(after.caret, after.caret);
    else caretAfterPick.current = after.caret;
    change(after.text, after.caret);
  };
  useLayoutEffect(() => {
    const at = caretAfterPick.current;
    caretAfterPick.current = null;
    if (at !== null) ref.current?.setSelectionRange(at, at);
  }, [text]);

  const submit = () => {
    const at = Date.now();
    const built = buildQuickAddInput(store.getState(), text, {
      now: at,
      keepAsText,
      defaultDue,
      estimates: true,
      defaultListId: view.kind === 'list' ? view.id : null,
      defaultSectionId: view.kind === 'list' ? (sectionId ?? null) : null,
      defaultTag: view.kind === 'tag' ? view.name : null,
    });
    if (!built || !built.parsed.title) return;
    const inForce = repeatOverride !== undefined ? repeatOverride : built.input.recurrence;
    const due = dueOnAdd(built.input.due, view, inForce ?? null, at);
    const task = store.getState().addTask({ ...built.input, due, recurrence: inForce ?? null });
    if (!task) return;
    if (view.kind === 'smart' && view.id === 'someday') store.getState().updateTask(task.id, laterPatch('someday', todayStr(at)));
    change('', 0);
    setPickerAt(null);
    onAdded?.(task.id);
    if (hiddenFromView(view, { due, listId: task.listId }, at)) host.showToast(t('quickAdd.added', { title: task.title }), { label: t('common.open'), run: () => host.openTask(task.id) });
  };

  const onKeyDown = (e: KeyboardEvent<HTMLInputElement>) => {
    if (composing.current || e.nativeEvent.isComposing) return;
    if (open) {
      if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
        e.preventDefault();
        const step = e.key === 'ArrowDown' ? 1 : -1;
        setHighlight((h) => (h < 0 ? (step > 0 ? 0 : suggestions.length - 1) : (h + step + suggestions.length) % suggestions.length));
        return;
      }
      if (e.key === 'Tab' || e.key === 'Enter') {
        e.preventDefault();
        pick(suggestions[highlight >= 0 && highlight < suggestions.length ? highlight : 0]!);
        return;
      }
      if (e.key === 'Escape') {
        e.preventDefault();
        e.stopPropagation();
        setDismissedAt(token!.start);
        return;
      }
    }
    if (e.key === 'Enter') {
      e.preventDefault();
      submit();
    } else if (e.key === 'Escape') {
      e.stopPropagation();
      if (text) change('', 0);
      else e.currentTarget.blur();
    }
  };

  const seedDay = parsed?.due?.date ?? defaultDue?.date ?? null;

  return (
    <div className="smart-input">
      <div className={className ? `smart-input__row add-task ${className}` : 'smart-input__row add-task'}>
        <Plus size={16} className="add-task__icon" aria-hidden />
        <input
          ref={ref}
          id={main ? 'quick-add-input' : undefined}
          className="add-task__input smart-input__field"
          value={text}
          aria-label={label}
          placeholder={placeholder ?? quickAddPlaceholder(view, tasksMade, { short: short ?? false })}
          maxLength={TITLE_MAX}
          aria-controls={open ? listboxId : undefined}
          aria-autocomplete="list"
          aria-activedescendant={open && highlight >= 0 ? `${listboxId}-${highlight}` : undefined}
          autoComplete="off"
          spellCheck={false}
          onChange={(e) => change(e.target.value, e.target.selectionStart ?? e.target.value.length)}
          onSelect={(e) => setCaret(e.currentTarget.selectionStart ?? 0)}
          onFocus={warmParser}
          onCompositionStart={() => (composing.current = true)}
          onCompositionEnd={() => (composing.current = false)}
          onKeyDown={onKeyDown}
        />
        <IconButton
          className="smart-input__tool"
          aria-pressed={repeat !== null}
          aria-expanded={pickerAt !== null}
          aria-haspopup="menu"
          label={t('quickAdd.repeat')}
          tooltip={repeat ? describeRecurrence(repeat, now, seedDay) : undefined}
          icon={Repeat}
          onClick={(e) => {
            const tool = e.currentTarget;
            setPickerAt((at) => (at ? null : tool));
          }}
        />
        <IconButton className="smart-input__tool" aria-pressed={helpOpen} label={t('quickAdd.help')} icon={CircleHelp} onClick={() => setHelpOpen((o) => !o)} />
        {open && (
          <ul className="smart-input__suggestions" role="listbox" id={listboxId} aria-label={t('quickAdd.suggestions')}>
            {suggestions.map((s, i) => (
              <li
                key={s.key}
                id={`${listboxId}-${i}`}
                role="option"
                aria-selected={i === highlight}
                className={i === highlight ? 'smart-input__option smart-input__option--active' : 'smart-input__option'}
                onMouseDown={(e) => {
                  e.preventDefault();
                  pick(s);
                }}
              >
                {s.color && <span className="dot" style={{ background: s.color }} aria-hidden />}
                {s.create && <Plus size={14} aria-hidden />}
                <span className="smart-input__option-label">{s.label}</span>
                {s.hint && <span className="smart-input__hint">{s.hint}</span>}
              </li>
            ))}
          </ul>
        )}
        {pickerAt && (
          <Menu
            anchor={pickerAt}
            label={t('quickAdd.repeat')}
            onClose={() => setPickerAt(null)}
            items={REPEAT_CHOICES.map(({ key, rule }) => ({
              kind: 'radio' as const,
              label: rule ? describeRecurrence(rule, now, seedDay) : t(key),
              checked: rule === null ? repeat === null : repeat?.freq === rule.freq,
              run: () => {
                setRepeatOverride(rule);
                ref.current?.focus();
              },
            }))}
          />
        )}
      </div>
      {chips.length > 0 && (
        <ul className="smart-input__chips" aria-label={t('quickAdd.readAs')}>
          {chips.map((chip) => (
            <li key={chip.key} className={`chip chip--${chip.kind}`} title={chip.hint}>
              {chip.kind === 'repeat' ? (
                <button type="button" className="chip__button" onClick={(e) => setPickerAt(e.currentTarget)}>
                  <Repeat size={12} aria-hidden />
                  {chip.text}
                </button>
              ) : chip.untitled ? (
                <em>{chip.text}</em>
              ) : (
                <span>{chip.text}</span>
              )}
              {chip.undo && (
                <button
                  type="button"
                  className="chip__undo"
                  aria-label={`${t('quickAdd.keepAsText')}: ${chip.text}`}
                  title={t('quickAdd.keepAsText')}
                  onClick={() => {
                    if (parsed) setKeepAsText(keepingAsText(keepAsText, parsed, chip.undo!));
                    ref.current?.focus();
                  }}
                >
                  <X size={12} aria-hidden />
                </button>
              )}
            </li>
          ))}
        </ul>
      )}
      {helpOpen && (
        <dl className="smart-input__help">
          {HELP_ROWS.map((row) => (
            <div key={row.key} className="smart-input__help-row">
              <dt>
                <code>{row.example}</code>
              </dt>
              <dd>{t(row.key)}</dd>
            </div>
          ))}
        </dl>
      )}
    </div>
  );
}
