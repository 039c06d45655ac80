import type { TranslationTable } from '../../types';

export default {
  'several.name': 'Comment les nommer ?',
  'several.namePlaceholder': 'Chapitre',
  'several.nameHint': 'Un # dans le nom devient le numéro ; sans #, le numéro s’ajoute à la fin.',
  'several.howMany': 'Combien ?',
  'several.startAt': 'Commencer à compter à',
  'several.dated': 'Les répartir avant une date de fin',
  'several.start': 'Début',
  'several.finish': 'Fin',
  'several.weekdaysOnly': 'Jours ouvrés uniquement',
  'several.noDays': 'Il n’y a aucun jour où les placer. Choisissez une date de fin plus tardive.',
  'several.added': { one: '{count} tâche ajoutée à {list}.', many: '{count} de tâches ajoutées à {list}.', other: '{count} tâches ajoutées à {list}.' },
  'several.subtasksTitle': 'Ajouter plusieurs sous-tâches',
  'several.addSeveral': 'Ajouter plusieurs…',
  'several.addedSubtasks': { one: '{count} sous-tâche ajoutée.', many: '{count} de sous-tâches ajoutées.', other: '{count} sous-tâches ajoutées.' },
} satisfies TranslationTable;
