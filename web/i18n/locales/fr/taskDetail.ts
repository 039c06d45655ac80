import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': 'Se répète à partir de la date',
  'taskDetail.repeatsFromDateWithDeadline': 'Se répète à partir de la date\u00a0; l’échéance suit',
  'taskDetail.repeatsFromDeadline': 'Se répète à partir de l’échéance',
  'taskDetail.repeatNeedsADateToStart': 'Ajoutez une date ou une échéance pour que la répétition sache où commencer',
  'taskDetail.keepAtSide': 'Garder les détails sur le côté',
  'taskDetail.focus': 'Se concentrer',
  'taskDetail.sessionsHint': 'Réservez des créneaux pour y travailler.',
  'taskDetail.estimateWord': 'estimé',
  'taskDetail.progressReachingTargetTicksOff': 'Ajoutez la progression au fur et à mesure\u00a0; l’objectif atteint, la tâche est cochée.',
  'taskDetail.eachTickAdds': 'Chaque coche ajoute',
  'taskDetail.onTheList': '{unit} dans la liste',
  'taskDetail.addAmount': 'Ajouter une quantité',
} satisfies TranslationTable;
