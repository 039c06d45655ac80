// The months either side of the shown one, drawn ahead and kept out of sight: a step to one of them
// only shows what is already laid out, so its frame is painting alone. Each is drawn from the data
// of its own time and made again, one a frame after the frame in sight, when that data moves on.
import { useCallback, useEffect, useState } from 'react';
import { addMonths, monthGrid } from '../../model';
import { afterNextFrame } from '../../ui';
import type { ScheduleEvents, ScheduleTaskData } from './scheduleState';

/** A month page and everything its grid draws, as the calendar held it when the month was made. */
export interface MonthPage {
  /** The month's first day. */
  readonly monthDay: string;
  readonly weekStartsOn: number;
  /** The 42 days of the page. */
  readonly days: readonly string[];
  readonly tasks: ScheduleTaskData;
  readonly events: ScheduleEvents;
}

/** The month page of `monthDay` over the calendar's data, its range looked up (worked out at most once per data version). */
export function monthPage(monthDay: string, weekStartsOn: number, tasks: ScheduleTaskData, events: ScheduleEvents): MonthPage {
  const days = monthGrid(Number(monthDay.slice(0, 4)), Number(monthDay.slice(5, 7)), weekStartsOn);
  const range = { from: days[0]!, to: days[41]! };
  return { monthDay, weekStartsOn, days, tasks: { ...tasks, ...tasks.rangeOf(range) }, events: { ...events, byDay: events.rangeOf(range) } };
}

/** Whether a page made earlier still draws what the calendar holds now. */
export function isCurrentPage(page: MonthPage, weekStartsOn: number, tasks: ScheduleTaskData, events: ScheduleEvents): boolean {
  return (
    page.weekStartsOn === weekStartsOn && page.tasks.rangeOf === tasks.rangeOf && page.tasks.colorOf === tasks.colorOf && page.tasks.worked === tasks.worked && page.events.rangeOf === events.rangeOf
  );
}

/**
 * What a step towards the wanted months does: pages no longer wanted go, and the first wanted month
 * with no current page is made (one a step, so no one frame draws two). Null when there is nothing to do.
 */
export function aheadPlan(pages: readonly MonthPage[], wanted: readonly string[], isCurrent: (page: MonthPage) => boolean): { readonly kept: readonly MonthPage[]; readonly make?: string } | null {
  const kept = pages.filter((page) => wanted.includes(page.monthDay));
  const make = wanted.find((monthDay) => !kept.some((page) => page.monthDay === monthDay && isCurrent(page)));
  if (make === undefined) return kept.length === pages.length ? null : { kept };
  return { kept: kept.filter((page) => page.monthDay !== make), make };
}

/** The pages after one step (the same array when there is nothing to do). */
export function aheadStep(pages: readonly MonthPage[], wanted: readonly string[], isCurrent: (page: MonthPage) => boolean, make: (monthDay: string) => MonthPage): readonly MonthPage[] {
  const plan = aheadPlan(pages, wanted, isCurrent);
  if (!plan) return pages;
  return plan.make === undefined ? plan.kept : [...plan.kept, make(plan.make)];
}

/** The month pages to draw, in order of time: those made ahead, and the shown one with the live data. */
export function pagesToDraw(ahead: readonly MonthPage[], shown: MonthPage): MonthPage[] {
  return [...ahead.filter((page) => page.monthDay !== shown.monthDay), shown].sort((a, b) => (a.monthDay < b.monthDay ? -1 : 1));
}

const NONE: readonly MonthPage[] = [];

/**
 * Keeps the month before and after `monthDay` drawn ahead while the month mode shows (`monthDay`
 * null otherwise, which lets them go). Returns the pages made ahead and `keep`, which holds the
 * shown page on as one of them when the page steps away from it, so it is not drawn again.
 */
export function useMonthsAhead(
  monthDay: string | null,
  weekStartsOn: number,
  tasks: ScheduleTaskData,
  events: ScheduleEvents,
): { readonly ahead: readonly MonthPage[]; readonly keep: (page: MonthPage) => void } {
  const [ahead, setAhead] = useState<readonly MonthPage[]>(NONE);
  useEffect(() => {
    if (monthDay === null) {
      setAhead(NONE);
      return;
    }
    const wanted = [addMonths(monthDay, 1), addMonths(monthDay, -1)];
    const isCurrent = (page: MonthPage) => isCurrentPage(page, weekStartsOn, tasks, events);
    const make = (d: string) => monthPage(d, weekStartsOn, tasks, events);
    if (!aheadPlan(ahead, wanted, isCurrent)) return;
    // A click in between comes first: it has a task of its own.
    return afterNextFrame(() => setAhead((pages) => aheadStep(pages, wanted, isCurrent, make)));
  }, [monthDay, weekStartsOn, tasks, events, ahead]);
  const keep = useCallback((page: MonthPage) => setAhead((pages) => [...pages.filter((p) => p.monthDay !== page.monthDay), page]), []);
  return { ahead, keep };
}
