import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': 'Tutto il giorno',
  'calendarEvents.allDayDayOf': 'Tutto il giorno · giorno {day} di {total}',
  'calendarEvents.fromTime': 'dalle {time}',
  'calendarEvents.untilTime': 'fino alle {time}',
  'calendarEvents.dateAllDay': '{date} · tutto il giorno',
  'calendarEvents.fromSource': 'Da {name}',
  'calendarEvents.noLongerThere': 'Quell’evento non è più nel calendario.',
  'calendarEvents.close': 'Chiudi',
  'calendarEvents.openLink': 'Apri il link dell’evento',
  'calendarEvents.openMap': 'Mostra {place} su una mappa',
  'calendarEvents.sharedFromDevice': 'Condiviso da {device}. Quorvane non può modificarlo; per modificarlo o eliminarlo usa l’app calendario di quel telefono.',
  'calendarEvents.fromACalendarYouSubscribedTo': 'Da un calendario a cui sei iscritto, letto su questo dispositivo. Quorvane non può modificarlo.',
  'calendarEvents.dismissedNote': 'Tolto dall’elenco. Il calendario lo mostra ancora.',
  'calendarEvents.showAgain': 'Mostra di nuovo nell’elenco',
  'calendarEvents.dismissFromList': 'Togli dall’elenco',
  'calendarEvents.added': 'Aggiunto «{name}»',
  'calendarEvents.whereTheLinkIs': 'Nell’app calendario cerca «Iscriviti», «Condividi» o un indirizzo segreto in formato iCal e incolla qui quel link.',
  'calendarEvents.showDismissed': { one: 'Mostra di nuovo {count} evento tolto', many: 'Mostra di nuovo {count} di eventi tolti', other: 'Mostra di nuovo {count} eventi tolti' },
} satisfies TranslationTable;
