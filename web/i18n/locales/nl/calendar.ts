import type { TranslationTable } from '../../types';

export default {
  'calendar.noTitle': '(Geen titel)',
  'calendar.couldNotReadThisCalendar': 'Deze agenda kon niet worden gelezen',
  'calendar.couldNotReadThatCalendar': 'Die agenda kon niet worden gelezen',
  'calendar.calendarFileSavedImportItInto': 'Agendabestand opgeslagen. Importeer het in de agenda van Google, Apple of Outlook.',
  'calendar.feeds': 'Geabonneerde agenda’s',
  'calendar.feedsHint': 'Hun afspraken staan naast je taken. Er wordt nooit iets in geschreven.',
  'calendar.feedLink': 'Agendalink (https of webcal)',
  'calendar.subscribe': 'Abonneren',
  'calendar.removeFeed': '{name} verwijderen',
  'calendar.showFeed': '{name} tonen',
  'calendar.signInForFeeds': 'Meld je aan om je op agenda’s te abonneren.',
  'calendar.showInLists': 'Afspraken tonen in Vandaag en de daglijsten',
  'calendar.exportTitle': 'Taken exporteren als agendabestand',
  'calendar.exportIcs': 'ICS exporteren',
  'calendar.exportFailed': 'Het agendabestand kon niet worden opgeslagen.',
  'calendar.hideEvent': '{title} verbergen',
  'calendar.eventsToday': 'Agenda vandaag',
  'calendar.eventsOn': 'Agenda · {day}',
} satisfies TranslationTable;
