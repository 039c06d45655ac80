import { useCallback, useId, useMemo, useRef, useState, type KeyboardEvent, type ReactElement } from 'react';
import { ChevronDown } from 'lucide-react';
import { t } from '../i18n';
import type { Task } from '../model';
import { useVesk } from '../store';
import { Floating, placeUnder } from '../ui';
import { focusTimer, useFocusTimer } from './focusApp';
import { pickableTasksOf } from './focusStats';
import { choiceAt, choiceSize, drawnPlaces, placeOf, taskChoiceList, type ChoiceEntry } from './taskChoice';

const ROW_PX = 32;
const ROWS_SHOWN = 8;
const NONE: readonly Task[] = [];

/**
 * The task the timer is for: a field that finds open tasks by title, over a list that draws only
 * the rows in sight. A store of many thousands of tasks makes a choice of as many, which a pop-up
 * of options would lay out whole (seconds at 100,000 tasks) every time one changed.
 */
export function TaskChoice() {
  const taskId = useFocusTimer((s) => s.taskId);
  const tasks = useVesk((s) => s.tasks);
  const [open, setOpen] = useState(false);
  const [query, setQuery] = useState('');
  const [highlight, setHighlight] = useState(0);
  const [scrollTop, setScrollTop] = useState(0);
  const listRef = useRef<HTMLDivElement | null>(null);
  const fieldRef = useRef<HTMLInputElement>(null);
  /** Where the list opens: the chosen task's place, scrolled into the middle once the list is there. */
  const openAt = useRef<number | null>(null);
  const id = useId();
  const chosen = taskId ? tasks.get(taskId) : undefined;
  const chosenTitle = chosen?.title ?? t('focus.noTask');
  // The open tasks are put in order once the list is first asked for: most visits never open it.
  const pickable = useMemo(() => (open ? pickableTasksOf(tasks) : NONE), [open, tasks]);
  const list = useMemo(() => taskChoiceList(t('focus.noTask'), pickable, chosen, query), [pickable, chosen, query]);
  const size = choiceSize(list);
  const shown = Math.min(size, ROWS_SHOWN);

  const attachList = useCallback((el: HTMLDivElement | null) => {
    listRef.current = el;
    if (!el || openAt.current === null) return;
    el.scrollTop = Math.max(0, (openAt.current - Math.floor(ROWS_SHOWN / 2)) * ROW_PX);
    openAt.current = null;
    setScrollTop(el.scrollTop);
  }, []);

  const openList = () => {
    if (open) return;
    const place = placeOf(taskChoiceList(t('focus.noTask'), pickableTasksOf(tasks), chosen, ''), taskId);
    openAt.current = place;
    setHighlight(place);
    setOpen(true);
  };
  const close = () => {
    setOpen(false);
    setQuery('');
  };
  const pick = (entry: ChoiceEntry) => {
    focusTimer.getState().setTask(entry.id || null);
    close();
  };
  const moveTo = (place: number) => {
    const at = Math.max(0, Math.min(size - 1, place));
    setHighlight(at);
    const el = listRef.current;
    if (!el) return;
    if (at * ROW_PX < el.scrollTop) el.scrollTop = at * ROW_PX;
    else if ((at + 1) * ROW_PX > el.scrollTop + el.clientHeight) el.scrollTop = (at + 1) * ROW_PX - el.clientHeight;
  };
  const onKeyDown = (e: KeyboardEvent<HTMLInputElement>) => {
    const step = { ArrowDown: 1, ArrowUp: -1, PageDown: ROWS_SHOWN, PageUp: -ROWS_SHOWN }[e.key];
    if (step !== undefined) {
      e.preventDefault();
      if (open) moveTo(highlight + step);
      else openList();
    } else if (e.key === 'Enter' && open) {
      e.preventDefault();
      if (size > 0) pick(choiceAt(list, highlight));
    } else if (e.key === 'Escape' && open) {
      e.preventDefault();
      e.stopPropagation();
      close();
    }
  };

  const { from, to } = drawnPlaces(scrollTop, ROW_PX, ROWS_SHOWN, size);
  // The highlighted row is drawn even when scrolled out of sight: the field points to it.
  const places = highlight < size && (highlight < from || highlight >= to) ? [highlight] : [];
  for (let place = from; place < to; place++) places.push(place);
  const rows: ReactElement[] = [];
  for (const place of places) {
    const entry = choiceAt(list, place);
    rows.push(
      <div
        key={entry.id || 'none'}
        id={`${id}-${place}`}
        role="option"
        aria-selected={place === highlight}
        aria-setsize={size}
        aria-posinset={place + 1}
        className={entry.id === (taskId ?? '') ? 'focus-task__chosen' : undefined}
        style={{ top: place * ROW_PX }}
        onMouseMove={() => setHighlight(place)}
        onClick={() => pick(entry)}
      >
        {entry.title}
      </div>,
    );
  }
  return (
    <div className="focus-task">
      <label className="focus-label" htmlFor={`${id}-field`}>
        {t('focus.task')}
      </label>
      <span className="focus-task__field">
        <input
          ref={fieldRef}
          id={`${id}-field`}
          className="field"
          role="combobox"
          autoComplete="off"
          aria-autocomplete="list"
          aria-expanded={open}
          aria-controls={`${id}-list`}
          aria-activedescendant={open && size > 0 ? `${id}-${highlight}` : undefined}
          value={open ? query : chosenTitle}
          placeholder={chosenTitle}
          onClick={openList}
          onChange={(e) => {
            setQuery(e.target.value);
            setHighlight(0);
            setOpen(true);
            if (listRef.current) listRef.current.scrollTop = 0;
            setScrollTop(0);
          }}
          onKeyDown={onKeyDown}
          onBlur={close}
        />
        <ChevronDown size={16} aria-hidden className="focus-task__chevron" />
      </span>
      {open && fieldRef.current && (
        // The kit's floating box: placed under the field (over it where the window has no room
        // below), closed by a press outside, a scroll or Escape; the focus stays in the field.
        <Floating
          anchor={fieldRef.current}
          place={(box, view) => placeUnder(fieldRef.current!.getBoundingClientRect(), box, view, 'start')}
          placeAgain={[size]}
          onClose={close}
          className="focus-task__popup"
          width={fieldRef.current.offsetWidth}
        >
          {size === 0 ? (
            <p className="focus-task__none small">{t('taskList.emptySearch')}</p>
          ) : (
            <div
              ref={attachList}
              id={`${id}-list`}
              role="listbox"
              aria-label={t('focus.task')}
              className="focus-task__list"
              style={{ height: shown * ROW_PX }}
              // The field keeps the focus while a row is pressed.
              onMouseDown={(e) => e.preventDefault()}
              onScroll={(e) => setScrollTop(e.currentTarget.scrollTop)}
            >
              <div className="focus-task__rows" style={{ height: size * ROW_PX }}>
                {rows}
              </div>
            </div>
          )}
        </Floating>
      )}
    </div>
  );
}
