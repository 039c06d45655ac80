import type { TranslationTable } from '../../types';

export default {
  'calendar.noTitle': '(Sans titre)',
  'calendar.couldNotReadThisCalendar': 'Impossible de lire ce calendrier',
  'calendar.couldNotReadThatCalendar': 'Impossible de lire ce calendrier',
  'calendar.calendarFileSavedImportItInto': 'Fichier de calendrier enregistré. Importez-le dans l’agenda Google, Apple ou Outlook.',
  'calendar.feeds': 'Calendriers abonnés',
  'calendar.feedsHint': 'Leurs événements s’affichent à côté de vos tâches. Rien n’y est jamais écrit.',
  'calendar.feedLink': 'Lien du calendrier (https ou webcal)',
  'calendar.subscribe': 'S’abonner',
  'calendar.removeFeed': 'Retirer {name}',
  'calendar.showFeed': 'Afficher {name}',
  'calendar.signInForFeeds': 'Connectez-vous pour vous abonner à des calendriers.',
  'calendar.showInLists': 'Afficher les événements dans Aujourd’hui et les listes du jour',
  'calendar.exportTitle': 'Exporter les tâches en fichier de calendrier',
  'calendar.exportIcs': 'Exporter en ICS',
  'calendar.exportFailed': 'Le fichier de calendrier n’a pas pu être enregistré.',
  'calendar.hideEvent': 'Masquer {title}',
  'calendar.eventsToday': 'Calendrier du jour',
  'calendar.eventsOn': 'Calendrier · {day}',
} satisfies TranslationTable;
