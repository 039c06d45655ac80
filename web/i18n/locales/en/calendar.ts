import type { TranslationTable } from '../../types';

export default {
  'calendar.noTitle': '(No title)',
  'calendar.couldNotReadThisCalendar': 'Could not read this calendar',
  'calendar.couldNotReadThatCalendar': 'Could not read that calendar',
  'calendar.calendarFileSavedImportItInto': 'Calendar file saved. Import it into Google, Apple or Outlook calendar.',
  'calendar.feeds': 'Subscribed calendars',
  'calendar.feedsHint': 'Their events show beside your tasks. Nothing is ever written to them.',
  'calendar.feedLink': 'Calendar link (https or webcal)',
  'calendar.subscribe': 'Subscribe',
  'calendar.removeFeed': 'Remove {name}',
  'calendar.showFeed': 'Show {name}',
  'calendar.signInForFeeds': 'Sign in to subscribe to calendars.',
  'calendar.showInLists': 'Show events in Today and the day lists',
  'calendar.exportTitle': 'Export tasks as a calendar file',
  'calendar.exportIcs': 'Export ICS',
  'calendar.exportFailed': 'The calendar file could not be saved.',
  'calendar.hideEvent': 'Hide {title}',
  'calendar.eventsToday': 'Calendar today',
  'calendar.eventsOn': 'Calendar · {day}',
} satisfies TranslationTable;
