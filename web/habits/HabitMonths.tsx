import { Check, ChevronLeft, ChevronRight } from 'lucide-react';
import { useRef, useState, type CSSProperties } from 'react';
import { t } from '../i18n';
import { addMonths, formatMonthYear, WEEKDAY_SHORT, type Habit } from '../model';
import { calendarCellTitle } from './habitsPage';
import type { HabitLogIndex } from '../model';
import { habitCalendar, monthTotals } from '../model';
import { useColumnCount } from './useColumnCount';
import { IconButton } from '../ui';

const MONDAY_FIRST = [1, 2, 3, 4, 5, 6, 0];

function MonthBox({
  habits,
  index,
  month,
  today,
  single,
}: {
  readonly habits: readonly Habit[];
  readonly index: HabitLogIndex;
  readonly month: string;
  readonly today: string;
  readonly single: boolean;
}) {
  const cells = habitCalendar(habits, index, Number(month.slice(0, 4)), Number(month.slice(5, 7)), today);
  const totals = monthTotals(cells);
  return (
    <section className="habit-month" aria-label={formatMonthYear(month)}>
      <h3 className="habit-month__title">{formatMonthYear(month)}</h3>
      <p className="habit-month__summary small">{t('habits.monthDone', { monthDone: totals.monthDone, count: totals.monthDue })}</p>
      <div className="habit-month__grid">
        {MONDAY_FIRST.map((d) => (
          <span key={d} className="habit-month__weekday small" aria-hidden>
            {WEEKDAY_SHORT[d]}
          </span>
        ))}
        {cells.map((cell) => {
          if (!cell.inMonth) return <span key={cell.date} className="habit-month__cell habit-month__cell--out" aria-hidden />;
          const share = cell.due ? cell.done.length / cell.due : 0;
          const full = cell.due > 0 && cell.done.length >= cell.due;
          return (
            <span
              key={cell.date}
              className={full ? 'habit-month__cell habit-month__cell--full' : 'habit-month__cell'}
              title={cell.date <= today ? calendarCellTitle(cell) : undefined}
              style={{ '--fill': share } as CSSProperties}
            >
              <span className="habit-month__day">{Number(cell.date.slice(8))}</span>
              {single ? (
                cell.done.length > 0 && <Check className="habit-month__tick" size={12} strokeWidth={3} aria-hidden />
              ) : (
                <span className="habit-month__dots" aria-hidden>
                  {cell.done.slice(0, 6).map((h) => (
                    <span key={h.id} className="habit-month__dot" style={{ background: h.color }} />
                  ))}
                </span>
              )}
            </span>
          );
        })}
      </div>
    </section>
  );
}

/** Month boxes ending with the shown month, for all unarchived habits or one of them. */
export function HabitMonths({ habits, index, today }: { readonly habits: readonly Habit[]; readonly index: HabitLogIndex; readonly today: string }) {
  const ref = useRef<HTMLDivElement>(null);
  const count = useColumnCount(ref, 480, 20, 6, 28);
  const thisMonth = `${today.slice(0, 8)}01`;
  const [last, setLast] = useState(thisMonth);
  const [chosen, setChosen] = useState<string>('');
  const shown = chosen ? habits.filter((h) => h.id === chosen) : habits;
  const months = Array.from({ length: count }, (_, i) => addMonths(last, i - count + 1));

  return (
    <section className="habit-months" ref={ref} aria-label={t('habits.calendar')}>
      <div className="habit-months__bar">
        <select className="field habit-months__choice" aria-label={t('habits.calendarOf')} value={chosen} onChange={(e) => setChosen(e.target.value)}>
          <option value="">{t('habits.allHabits')}</option>
          {habits.map((h) => (
            <option key={h.id} value={h.id}>
              {h.icon} {h.name}
            </option>
          ))}
        </select>
        <IconButton label={t('habits.previousMonth')} icon={ChevronLeft} iconSize={18} onClick={() => setLast(addMonths(last, -1))} />
        <IconButton label={t('habits.nextMonth')} icon={ChevronRight} iconSize={18} disabled={last >= thisMonth} onClick={() => setLast(addMonths(last, 1))} />
      </div>
      <div className="habit-months__boxes">
        {months.map((m) => (
          <MonthBox key={m} habits={shown} index={index} month={m} today={today} single={chosen !== ''} />
        ))}
      </div>
    </section>
  );
}
