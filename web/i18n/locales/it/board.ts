import type { TranslationTable } from '../../types';

export default {
  'board.noSection': 'Nessuna sezione',
  'board.tasks': 'Attività',
  'board.dropHere': 'Trascina qui un’attività',
  'board.addTask': 'Aggiungi un’attività',
  'board.column': '{name}, come bacheca',
} satisfies TranslationTable;
