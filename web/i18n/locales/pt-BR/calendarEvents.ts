import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': 'Dia inteiro',
  'calendarEvents.allDayDayOf': 'Dia inteiro · dia {day} de {total}',
  'calendarEvents.fromTime': 'a partir de {time}',
  'calendarEvents.untilTime': 'até {time}',
  'calendarEvents.dateAllDay': '{date} · dia inteiro',
  'calendarEvents.fromSource': 'De {name}',
  'calendarEvents.noLongerThere': 'Esse evento não está mais no calendário.',
  'calendarEvents.close': 'Fechar',
  'calendarEvents.openLink': 'Abrir o link do evento',
  'calendarEvents.openMap': 'Ver {place} no mapa',
  'calendarEvents.sharedFromDevice': 'Compartilhado de {device}. O Quorvane não pode alterá-lo; para editar ou excluir, use o app de calendário desse telefone.',
  'calendarEvents.fromACalendarYouSubscribedTo': 'De um calendário que você assinou, lido neste dispositivo. O Quorvane não pode alterá-lo.',
  'calendarEvents.dismissedNote': 'Dispensado da lista. O calendário ainda o mostra.',
  'calendarEvents.showAgain': 'Mostrar na lista de novo',
  'calendarEvents.dismissFromList': 'Dispensar da lista',
  'calendarEvents.added': '“{name}” adicionado',
  'calendarEvents.whereTheLinkIs': 'No app de calendário, procure “Assinar”, “Compartilhar” ou um endereço secreto no formato iCal e cole o link aqui.',
  'calendarEvents.showDismissed': { one: 'Mostrar de novo {count} evento dispensado', many: 'Mostrar de novo {count} de eventos dispensados', other: 'Mostrar de novo {count} eventos dispensados' },
} satisfies TranslationTable;
