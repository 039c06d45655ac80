export {
  CONSTANT_MIN_GAP_MINUTES,
  CONSTANT_REPEAT_COUNTS,
  CONSTANT_REPEAT_GAPS,
  allDayOffset,
  chainOf,
  describeAllDayReminder,
  dueReminders,
  reminderInstants,
  reminderTitle,
  repeatGapLabel,
} from './instants';
export type { ReminderInstant, RingSettings } from './instants';
export { COPIES_PER_TASK, COPY_KIND, fnvPair, reminderCopies } from './copies';
export type { CopyCipher, CopyContext, CopyEntry, ReminderCopy, SealedCopy } from './copies';
export { agendaRunsToday, agendaTitle, dailyAgenda, describeAgenda, describeAgendaNext } from './agenda';
export type { AgendaCounts } from './agenda';
export { dismissReminderBanner, reminderPermissionStore, requestReminderPermission, useReminderPermission } from './permission';
export type { ReminderPermission, ReminderPermissionState } from './permission';
export { hiddenReminderText, reminderMayName } from './texts';
export { checkReminders, fireReminder, startReminders } from './app';
export type { ReminderHost, ReminderLock } from './runtime';
export { ReminderBanner } from './ReminderBanner';
export {
  compareEvents,
  describeEventTime,
  describeEventWhen,
  dismissKey,
  distinctEvents,
  eventDays,
  eventFirstDay,
  eventLastDay,
  eventReminderAt,
  eventStillOn,
  eventsByDay,
  eventsOn,
  feedReminderMinutes,
  isWeekStart,
  mapsUrl,
} from './calendarEvents';
export type { CalendarEvent } from './calendarEvents';
export {
  addFeed,
  calendarStore,
  dismiss,
  eventOfKey,
  moveLocalCalendar,
  readFeeds,
  rebuildMirrors,
  refresh,
  REFRESH_THROTTLE_MS,
  removeFeed,
  renameFeed,
  restore,
  selectEvent,
  setFeedEnabled,
  setCalendarHost,
  setFeedReminder,
  setMirrorHidden,
  setShowInLists,
  setShowInSchedule,
  sourceLabel,
  sourceOfEvent,
  undismissAll,
  useCalendar,
  visibleCalendarEvents,
} from './calendarStore';
export type { CalendarHost, CalendarSource, CalendarState, FeedSource, MirrorSource } from './calendarStore';
export { parseIcs } from './icsRead';
export type { IcsWindow, ParsedCalendar } from './icsRead';
export { buildIcs } from './icsWrite';
export type { IcsOptions } from './icsWrite';
