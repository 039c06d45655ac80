import type { TranslationTable } from '../../types';

export default {
  'bulk.movedTo': 'Vous avez déplacé {tasks} vers {to}',
  'bulk.movedSomeStayed': 'Vous avez déplacé {tasks} vers {to}. Les tâches avec fichiers sont restées.',
  'bulk.dateCleared': '{tasks} : date effacée',
  'bulk.set': '{tasks} : {what}',
  'bulk.tagAdded': 'Étiquette #{tag} ajoutée à {tasks}',
  'bulk.tagRemoved': 'Étiquette #{tag} retirée de {tasks}',
  'bulk.completed': 'Vous avez terminé {tasks}',
  'bulk.deleted': 'Vous avez supprimé {tasks}',
  'bulk.madeSubtasks': 'Vous avez placé {tasks} sous « {title} »',
  'bulk.madeSubtasksSomeStayed': 'Vous avez placé {tasks} sous « {title} ». Les tâches avec fichiers restent des tâches.',
  'bulk.madeSubtasksNone': 'Les tâches avec fichiers restent des tâches ; rien n’a été placé dessous.',
} satisfies TranslationTable;
