import type { TranslationTable } from '../../types';

export default {
  'calendar.noTitle': '(Sin título)',
  'calendar.couldNotReadThisCalendar': 'No se pudo leer este calendario',
  'calendar.couldNotReadThatCalendar': 'No se pudo leer ese calendario',
  'calendar.calendarFileSavedImportItInto': 'Archivo de calendario guardado. Impórtalo en el calendario de Google, Apple u Outlook.',
  'calendar.feeds': 'Calendarios suscritos',
  'calendar.feedsHint': 'Sus eventos aparecen junto a tus tareas. Nunca se escribe nada en ellos.',
  'calendar.feedLink': 'Enlace del calendario (https o webcal)',
  'calendar.subscribe': 'Suscribirse',
  'calendar.removeFeed': 'Quitar {name}',
  'calendar.showFeed': 'Mostrar {name}',
  'calendar.signInForFeeds': 'Inicia sesión para suscribirte a calendarios.',
  'calendar.showInLists': 'Mostrar eventos en Hoy y en las listas del día',
  'calendar.exportTitle': 'Exportar tareas como archivo de calendario',
  'calendar.exportIcs': 'Exportar ICS',
  'calendar.exportFailed': 'No se pudo guardar el archivo de calendario.',
  'calendar.hideEvent': 'Ocultar {title}',
  'calendar.eventsToday': 'Calendario de hoy',
  'calendar.eventsOn': 'Calendario · {day}',
} satisfies TranslationTable;
