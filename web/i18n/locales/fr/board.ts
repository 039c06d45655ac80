import type { TranslationTable } from '../../types';

export default {
  'board.noSection': 'Aucune section',
  'board.tasks': 'Tâches',
  'board.dropHere': 'Déposez une tâche ici',
  'board.addTask': 'Ajouter une tâche',
  'board.column': '{name}, en tableau',
} satisfies TranslationTable;
