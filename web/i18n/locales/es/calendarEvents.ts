import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': 'Todo el día',
  'calendarEvents.allDayDayOf': 'Todo el día · día {day} de {total}',
  'calendarEvents.fromTime': 'desde las {time}',
  'calendarEvents.untilTime': 'hasta las {time}',
  'calendarEvents.dateAllDay': '{date} · todo el día',
  'calendarEvents.fromSource': 'De {name}',
  'calendarEvents.noLongerThere': 'Ese evento ya no está en el calendario.',
  'calendarEvents.close': 'Cerrar',
  'calendarEvents.openLink': 'Abrir el enlace del evento',
  'calendarEvents.openMap': 'Ver {place} en un mapa',
  'calendarEvents.sharedFromDevice': 'Compartido desde {device}. Quorvane no puede cambiarlo; para editarlo o borrarlo, usa la app de calendario de ese teléfono.',
  'calendarEvents.fromACalendarYouSubscribedTo': 'De un calendario al que te suscribiste, leído en este dispositivo. Quorvane no puede cambiarlo.',
  'calendarEvents.dismissedNote': 'Quitado de la lista. El calendario lo sigue mostrando.',
  'calendarEvents.showAgain': 'Volver a mostrar en la lista',
  'calendarEvents.dismissFromList': 'Quitar de la lista',
  'calendarEvents.added': 'Se añadió «{name}»',
  'calendarEvents.whereTheLinkIs': 'En tu app de calendario, busca «Suscribirse», «Compartir» o una dirección secreta en formato iCal y pega ese enlace aquí.',
  'calendarEvents.showDismissed': { one: 'Volver a mostrar {count} evento quitado', many: 'Volver a mostrar {count} de eventos quitados', other: 'Volver a mostrar {count} eventos quitados' },
} satisfies TranslationTable;
