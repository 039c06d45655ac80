import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': 'Ganztägig',
  'calendarEvents.allDayDayOf': 'Ganztägig · Tag {day} von {total}',
  'calendarEvents.fromTime': 'ab {time}',
  'calendarEvents.untilTime': 'bis {time}',
  'calendarEvents.dateAllDay': '{date} · ganztägig',
  'calendarEvents.fromSource': 'Aus {name}',
  'calendarEvents.noLongerThere': 'Dieser Termin ist nicht mehr im Kalender.',
  'calendarEvents.close': 'Schließen',
  'calendarEvents.openLink': 'Link des Termins öffnen',
  'calendarEvents.openMap': '{place} auf der Karte zeigen',
  'calendarEvents.sharedFromDevice': 'Geteilt von {device}. Quorvane kann ihn nicht ändern; bearbeite oder lösche ihn in der Kalender-App auf diesem Telefon.',
  'calendarEvents.fromACalendarYouSubscribedTo': 'Aus einem abonnierten Kalender, auf diesem Gerät gelesen. Quorvane kann ihn nicht ändern.',
  'calendarEvents.dismissedNote': 'Aus der Liste ausgeblendet. Der Kalender zeigt ihn weiterhin.',
  'calendarEvents.showAgain': 'Wieder in der Liste zeigen',
  'calendarEvents.dismissFromList': 'Aus der Liste ausblenden',
  'calendarEvents.added': '„{name}“ hinzugefügt',
  'calendarEvents.whereTheLinkIs': 'Suche in deiner Kalender-App nach „Abonnieren“, „Teilen“ oder einer geheimen Adresse im iCal-Format und füge den Link hier ein.',
  'calendarEvents.showDismissed': { one: '{count} ausgeblendeten Termin wieder zeigen', other: '{count} ausgeblendete Termine wieder zeigen' },
} satisfies TranslationTable;
