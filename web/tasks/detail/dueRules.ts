import { addDays, addMonths, deviceTimeZone, isValidTimeStr, nextWeekday, startOfWeek, type Due } from '../../model';

/**
 * Where a key moves the focused day of a month page: a day (←/→), a week (↑/↓), the week's first
 * or last day (Home/End), or the same day a month away, clamped to that month (PageUp/PageDown).
 * Null for any other key.
 */
export function movedDay(day: string, key: string, weekStartsOn: number): string | null {
  switch (key) {
    case 'ArrowLeft':
      return addDays(day, -1);
    case 'ArrowRight':
      return addDays(day, 1);
    case 'ArrowUp':
      return addDays(day, -7);
    case 'ArrowDown':
      return addDays(day, 7);
    case 'Home':
      return startOfWeek(day, weekStartsOn);
    case 'End':
      return addDays(startOfWeek(day, weekStartsOn), 6);
    case 'PageUp':
      return addMonths(day, -1);
    case 'PageDown':
      return addMonths(day, 1);
    default:
      return null;
  }
}

/** The month "YYYY-MM" moved by whole months. */
export function shiftMonth(month: string, by: number): string {
  const index = Number(month.slice(0, 4)) * 12 + Number(month.slice(5, 7)) - 1 + by;
  return `${String(Math.floor(index / 12)).padStart(4, '0')}-${String((index % 12) + 1).padStart(2, '0')}`;
}

export type QuickDay = 'today' | 'tomorrow' | 'nextMonday' | 'nextSaturday' | 'inAWeek';

/** The quick choices; "next" weekdays are the first such day after today. */
export function quickDays(today: string): readonly { readonly id: QuickDay; readonly day: string }[] {
  const tomorrow = addDays(today, 1);
  return [
    { id: 'today', day: today },
    { id: 'tomorrow', day: tomorrow },
    { id: 'nextMonday', day: nextWeekday(tomorrow, 1) },
    { id: 'nextSaturday', day: nextWeekday(tomorrow, 6) },
    { id: 'inAWeek', day: addDays(today, 7) },
  ];
}

/** A picked day keeps the time and the pinned zone of the current due. */
export function withDay(due: Due | null, day: string): Due {
  return due ? { ...due, date: day } : { date: day, time: null };
}

/** A valid time sets it (keeping a pinned zone); an empty one removes the time and the zone. */
export function withTime(due: Due | null, time: string, today: string): Due | null {
  if (time === '') {
    if (!due) return null;
    return { date: due.date, time: null };
  }
  if (!isValidTimeStr(time)) return due;
  return { ...(due ?? { date: today }), time };
}

/** Pinned to the chosen zone (the settings' one, else the device's) or following the device. */
export function withZone(due: Due, zone: string | null): Due {
  const { tz: _dropped, ...rest } = due;
  return zone && due.time ? { ...rest, tz: zone } : rest;
}

export function pinZone(due: Due, settingsZone: string | null): Due {
  return withZone(due, settingsZone ?? deviceTimeZone());
}
