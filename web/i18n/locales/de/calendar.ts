import type { TranslationTable } from '../../types';

export default {
  'calendar.noTitle': '(Ohne Titel)',
  'calendar.couldNotReadThisCalendar': 'Dieser Kalender konnte nicht gelesen werden',
  'calendar.couldNotReadThatCalendar': 'Der Kalender konnte nicht gelesen werden',
  'calendar.calendarFileSavedImportItInto': 'Kalenderdatei gespeichert. Importiere sie in den Google-, Apple- oder Outlook-Kalender.',
  'calendar.feeds': 'Abonnierte Kalender',
  'calendar.feedsHint': 'Ihre Termine erscheinen neben deinen Aufgaben. Es wird nie etwas in sie geschrieben.',
  'calendar.feedLink': 'Kalenderlink (https oder webcal)',
  'calendar.subscribe': 'Abonnieren',
  'calendar.removeFeed': '{name} entfernen',
  'calendar.showFeed': '{name} anzeigen',
  'calendar.signInForFeeds': 'Melde dich an, um Kalender zu abonnieren.',
  'calendar.showInLists': 'Termine in Heute und den Tageslisten zeigen',
  'calendar.exportTitle': 'Aufgaben als Kalenderdatei exportieren',
  'calendar.exportIcs': 'ICS exportieren',
  'calendar.exportFailed': 'Die Kalenderdatei konnte nicht gespeichert werden.',
  'calendar.hideEvent': '{title} ausblenden',
  'calendar.eventsToday': 'Kalender heute',
  'calendar.eventsOn': 'Kalender · {day}',
} satisfies TranslationTable;
