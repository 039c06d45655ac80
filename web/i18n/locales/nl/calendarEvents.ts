import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': 'Hele dag',
  'calendarEvents.allDayDayOf': 'Hele dag · dag {day} van {total}',
  'calendarEvents.fromTime': 'vanaf {time}',
  'calendarEvents.untilTime': 'tot {time}',
  'calendarEvents.dateAllDay': '{date} · hele dag',
  'calendarEvents.fromSource': 'Uit {name}',
  'calendarEvents.noLongerThere': 'Die afspraak staat niet meer in de agenda.',
  'calendarEvents.close': 'Sluiten',
  'calendarEvents.openLink': 'Link van de afspraak openen',
  'calendarEvents.openMap': '{place} op een kaart tonen',
  'calendarEvents.sharedFromDevice': 'Gedeeld vanaf {device}. Quorvane kan het niet wijzigen; bewerk of verwijder het in de agenda-app op die telefoon.',
  'calendarEvents.fromACalendarYouSubscribedTo': 'Uit een agenda waarop je bent geabonneerd, gelezen op dit apparaat. Quorvane kan het niet wijzigen.',
  'calendarEvents.dismissedNote': 'Uit de lijst verborgen. De agenda toont het nog steeds.',
  'calendarEvents.showAgain': 'Weer in de lijst tonen',
  'calendarEvents.dismissFromList': 'Uit de lijst verbergen',
  'calendarEvents.added': '“{name}” toegevoegd',
  'calendarEvents.whereTheLinkIs': 'Zoek in je agenda-app naar “Abonneren”, “Delen” of een geheim adres in iCal-indeling en plak die link hier.',
  'calendarEvents.showDismissed': { one: '{count} verborgen afspraak weer tonen', other: '{count} verborgen afspraken weer tonen' },
} satisfies TranslationTable;
