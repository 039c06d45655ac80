import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': 'Toute la journée',
  'calendarEvents.allDayDayOf': 'Toute la journée · jour {day} sur {total}',
  'calendarEvents.fromTime': 'à partir de {time}',
  'calendarEvents.untilTime': 'jusqu’à {time}',
  'calendarEvents.dateAllDay': '{date} · toute la journée',
  'calendarEvents.fromSource': 'De {name}',
  'calendarEvents.noLongerThere': 'Cet évènement n’est plus dans le calendrier.',
  'calendarEvents.close': 'Fermer',
  'calendarEvents.openLink': 'Ouvrir le lien de l’évènement',
  'calendarEvents.openMap': 'Voir {place} sur une carte',
  'calendarEvents.sharedFromDevice': 'Partagé depuis {device}. Quorvane ne peut pas le modifier ; pour le modifier ou le supprimer, utilisez l’app de calendrier de ce téléphone.',
  'calendarEvents.fromACalendarYouSubscribedTo': 'D’un calendrier auquel vous êtes abonné, lu sur cet appareil. Quorvane ne peut pas le modifier.',
  'calendarEvents.dismissedNote': 'Retiré de la liste. Le calendrier l’affiche toujours.',
  'calendarEvents.showAgain': 'Afficher à nouveau dans la liste',
  'calendarEvents.dismissFromList': 'Retirer de la liste',
  'calendarEvents.added': '« {name} » ajouté',
  'calendarEvents.whereTheLinkIs': 'Dans votre app de calendrier, cherchez « S’abonner », « Partager » ou une adresse secrète au format iCal, puis collez ce lien ici.',
  'calendarEvents.showDismissed': { one: 'Réafficher {count} évènement retiré', many: 'Réafficher {count} d’évènements retirés', other: 'Réafficher {count} évènements retirés' },
} satisfies TranslationTable;
