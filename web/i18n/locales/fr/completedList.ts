import type { TranslationTable } from '../../types';

export default {
  'completedList.toolbar': 'Filtrer les tâches terminées',
  'completedList.range': 'Période',
  'completedList.list': 'Liste',
  'completedList.anyList': 'Toutes les listes',
  'completedList.tag': 'Étiquette',
  'completedList.anyTag': 'Toutes les étiquettes',
  'completedList.search': 'Rechercher dans les terminées',
  'completedList.clearSearch': 'Effacer la recherche',
  'completedList.sort': 'Tri',
  'completedList.sortNewest': 'Plus récentes d’abord',
  'completedList.sortOldest': 'Plus anciennes d’abord',
  'completedList.sortTitle': 'Titre',
  'completedList.sortList': 'Liste',
  'completedList.sortPriority': 'Priorité',
  'completedList.reset': 'Réinitialiser',
  'completedList.done': 'Terminées : {length}',
  'completedList.dayCount': { one: '{count} tâche', many: '{count} de tâches', other: '{count} tâches' },
  'completedList.noMatch': 'Aucune tâche terminée ne correspond à ces filtres.',
  'completedList.none': 'Rien de terminé pour l’instant.',
} satisfies TranslationTable;
