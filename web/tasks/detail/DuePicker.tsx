import { ChevronLeft, ChevronRight } from 'lucide-react';
import { useLayoutEffect, useRef, useState } from 'react';
import { t } from '../../i18n';
import { WEEKDAY_SHORT, formatDateLong, formatMonthYear, monthGrid, timeZoneCity, timeZoneOptions, todayStr, type Due } from '../../model';
import { movedDay, pinZone, quickDays, shiftMonth, withDay, withTime, withZone } from './dueRules';
import { IconButton, TimeField } from '../../ui';

export interface DuePickerProps {
  readonly due: Due | null;
  readonly onChange: (due: Due | null) => void;
  /** Called once a day is picked (outside confirm mode) or the date removed: the popover closes. */
  readonly onPicked?: () => void;
  /** Works on a copy that OK applies and Cancel drops. */
  readonly confirm?: boolean;
  readonly showZone?: boolean;
  readonly weekStartsOn?: number;
  readonly settingsZone?: string | null;
  readonly now?: number;
}

/** A date with an optional time and time zone: time field, month page, quick days and zone. */
export function DuePicker({ due, onChange, onPicked, confirm = false, showZone = false, weekStartsOn = 1, settingsZone = null, now = Date.now() }: DuePickerProps) {
  const today = todayStr(now);
  const [draft, setDraft] = useState<Due | null>(due);
  const current = confirm ? draft : due;
  const [month, setMonth] = useState((current?.date ?? today).slice(0, 7));
  // The month page is one tab stop: the focused day, moved by the arrow and page keys, starts on the
  // chosen day or today; on another month's page it is that month's first day.
  const [focusDay, setFocusDay] = useState(current?.date ?? today);
  const tabDay = focusDay.slice(0, 7) === month ? focusDay : `${month}-01`;
  const grid = useRef<HTMLDivElement>(null);
  const keyMoved = useRef(false);
  useLayoutEffect(() => {
    if (!keyMoved.current) return;
    keyMoved.current = false;
    grid.current?.querySelector<HTMLElement>('[tabindex="0"]')?.focus();
  }, [focusDay]);
  const moveFocus = (key: string, from: string) => {
    const next = movedDay(from, key, weekStartsOn);
    if (!next) return false;
    keyMoved.current = true;
    setFocusDay(next);
    setMonth(next.slice(0, 7));
    return true;
  };
  const apply = (next: Due | null) => (confirm ? setDraft(next) : onChange(next));
  const pickDay = (day: string) => {
    apply(withDay(current, day));
    setFocusDay(day);
    if (!confirm) onPicked?.();
  };
  const zones = current?.tz && !timeZoneOptions().includes(current.tz) ? [current.tz, ...timeZoneOptions()] : timeZoneOptions();

  return (
    <div
      className="due-picker"
      onKeyDown={(e) => {
        if (confirm && e.key === 'Enter' && (e.target as HTMLElement).tagName !== 'BUTTON') {
          e.preventDefault();
          onChange(draft);
          onPicked?.();
        }
      }}
    >
      <label className="due-picker__row">
        <span>{t('detail.time')}</span>
        <TimeField value={current?.time ?? ''} aria-label={t('detail.time')} onChange={(time) => apply(withTime(current, time, today))} />
        {current?.time && (
          <button type="button" className="link-button" onClick={() => apply(withTime(current, '', today))}>
            {t('detail.clearTime')}
          </button>
        )}
      </label>
      <div className="due-picker__month">
        <IconButton label={t('detail.previousMonth')} icon={ChevronLeft} small iconSize={16} onClick={() => setMonth(shiftMonth(month, -1))} />
        <span className="due-picker__month-name">{formatMonthYear(`${month}-01`)}</span>
        <IconButton label={t('detail.nextMonth')} icon={ChevronRight} small iconSize={16} onClick={() => setMonth(shiftMonth(month, 1))} />
      </div>
      <div
        ref={grid}
        className="due-picker__grid"
        role="group"
        aria-label={formatMonthYear(`${month}-01`)}
        onKeyDown={(e) => {
          const day = (e.target as HTMLElement).dataset['day'];
          if (day && moveFocus(e.key, day)) e.preventDefault();
        }}
      >
        {Array.from({ length: 7 }, (_, i) => (
          <span key={`h${i}`} className="due-picker__weekday" aria-hidden>
            {WEEKDAY_SHORT[(weekStartsOn + i) % 7]}
          </span>
        ))}
        {monthGrid(Number(month.slice(0, 4)), Number(month.slice(5, 7)), weekStartsOn).map((day) => {
          const classes = ['due-picker__day', day.slice(0, 7) !== month && 'due-picker__day--outside', day === today && 'due-picker__day--today', day === current?.date && 'due-picker__day--chosen'];
          return (
            <button
              key={day}
              type="button"
              className={classes.filter(Boolean).join(' ')}
              aria-label={formatDateLong(day, now)}
              aria-pressed={day === current?.date}
              aria-current={day === today ? 'date' : undefined}
              data-day={day}
              tabIndex={day === tabDay ? 0 : -1}
              onClick={() => pickDay(day)}
            >
              {Number(day.slice(8, 10))}
            </button>
          );
        })}
      </div>
      <div className="due-picker__quick">
        {quickDays(today).map((q) => (
          <button key={q.id} type="button" className="chip" onClick={() => pickDay(q.day)}>
            {t(`detail.quick.${q.id}`)}
          </button>
        ))}
      </div>
      {showZone && current?.time && (
        <div className="due-picker__zone">
          <span>{t('detail.timeZone')}</span>
          <label className="switch-row">
            <input type="checkbox" checked={!!current.tz} onChange={(e) => apply(e.target.checked ? pinZone(current, settingsZone) : withZone(current, null))} />
            {t('detail.pinZone')}
          </label>
          {current.tz ? (
            <select aria-label={t('detail.timeZone')} value={current.tz} onChange={(e) => apply(withZone(current, e.target.value))}>
              {zones.map((zone) => (
                <option key={zone} value={zone}>
                  {timeZoneCity(zone)}
                </option>
              ))}
            </select>
          ) : (
            <span className="hint">{t('detail.deviceZone')}</span>
          )}
        </div>
      )}
      <div className="due-picker__footer">
        {current && (
          <button
            type="button"
            className="link-button danger"
            onClick={() => {
              onChange(null);
              onPicked?.();
            }}
          >
            {t('detail.removeDate')}
          </button>
        )}
        {confirm && (
          <>
            <button type="button" onClick={() => onPicked?.()}>
              {t('common.cancel')}
            </button>
            <button
              type="button"
              className="primary"
              onClick={() => {
                if (JSON.stringify(draft) !== JSON.stringify(due)) onChange(draft);
                onPicked?.();
              }}
            >
              {t('detail.ok')}
            </button>
          </>
        )}
      </div>
    </div>
  );
}
