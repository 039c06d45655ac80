import type { TranslationTable } from '../../types';

export default {
  'tags.overviewTitle': 'Étiquettes',
  'tags.none': 'Aucune étiquette pour l’instant. Ajoutez-en une à une tâche avec #, comme #maison.',
} satisfies TranslationTable;
