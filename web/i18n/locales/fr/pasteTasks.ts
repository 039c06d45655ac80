import type { TranslationTable } from '../../types';

export default {
  'pasteTasks.open': 'Coller des tâches…',
  'pasteTasks.title': 'Coller des tâches',
  'pasteTasks.label': 'Tâches, une par ligne',
  'pasteTasks.hint': 'Les dates et répétitions d’une ligne sont lues comme à la saisie. Les lignes en retrait deviennent des sous-tâches (avec une marque comme « - ») ou des notes.',
  'pasteTasks.add': { one: 'Ajouter {count} tâche', many: 'Ajouter {count} tâches', other: 'Ajouter {count} tâches' },
  'pasteTasks.tooMany': 'Seules les {max} premières sont ajoutées à la fois.',
  'pasteTasks.added': { one: '{count} tâche ajoutée à {list}.', many: '{count} tâches ajoutées à {list}.', other: '{count} tâches ajoutées à {list}.' },
} satisfies TranslationTable;
