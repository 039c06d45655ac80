import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': 'All day',
  'calendarEvents.allDayDayOf': 'All day · day {day} of {total}',
  'calendarEvents.fromTime': 'from {time}',
  'calendarEvents.untilTime': 'until {time}',
  'calendarEvents.dateAllDay': '{date} · all day',
  'calendarEvents.fromSource': 'From {name}',
  'calendarEvents.noLongerThere': 'That event is no longer in the calendar.',
  'calendarEvents.close': 'Close',
  'calendarEvents.openLink': "Open the event's link",
  'calendarEvents.openMap': 'Show {place} on a map',
  'calendarEvents.sharedFromDevice': 'Shared from {device}. Quorvane cannot change it; to edit or delete it, use the calendar app on that phone.',
  'calendarEvents.fromACalendarYouSubscribedTo': 'From a calendar you subscribed to, read on this device. Quorvane cannot change it.',
  'calendarEvents.dismissedNote': 'Dismissed from the list. The calendar still shows it.',
  'calendarEvents.showAgain': 'Show in the list again',
  'calendarEvents.dismissFromList': 'Dismiss from the list',
  'calendarEvents.added': 'Added “{name}”',
  'calendarEvents.whereTheLinkIs': 'In your calendar app, look for “Subscribe”, “Share” or a secret address in iCal format, and paste that link here.',
  'calendarEvents.showDismissed': { one: 'Show the {count} dismissed event again', other: 'Show the {count} dismissed events again' },
} satisfies TranslationTable;
