import type { TranslationTable } from '../../types';

export default {
  'calendar.noTitle': '(Senza titolo)',
  'calendar.couldNotReadThisCalendar': 'Impossibile leggere questo calendario',
  'calendar.couldNotReadThatCalendar': 'Impossibile leggere quel calendario',
  'calendar.calendarFileSavedImportItInto': 'File del calendario salvato. Importalo nel calendario di Google, Apple o Outlook.',
  'calendar.feeds': 'Calendari iscritti',
  'calendar.feedsHint': 'I loro eventi compaiono accanto alle tue attività. Non vi viene mai scritto nulla.',
  'calendar.feedLink': 'Link del calendario (https o webcal)',
  'calendar.subscribe': 'Iscriviti',
  'calendar.removeFeed': 'Rimuovi {name}',
  'calendar.showFeed': 'Mostra {name}',
  'calendar.signInForFeeds': 'Accedi per iscriverti ai calendari.',
  'calendar.showInLists': 'Mostra gli eventi in Oggi e negli elenchi del giorno',
  'calendar.exportTitle': 'Esporta le attività come file di calendario',
  'calendar.exportIcs': 'Esporta ICS',
  'calendar.exportFailed': 'Impossibile salvare il file del calendario.',
  'calendar.hideEvent': 'Nascondi {title}',
  'calendar.eventsToday': 'Calendario di oggi',
  'calendar.eventsOn': 'Calendario · {day}',
} satisfies TranslationTable;
