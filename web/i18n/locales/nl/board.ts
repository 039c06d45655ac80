import type { TranslationTable } from '../../types';

export default {
  'board.noSection': 'Geen sectie',
  'board.tasks': 'Taken',
  'board.dropHere': 'Sleep hier een taak naartoe',
  'board.addTask': 'Taak toevoegen',
  'board.column': '{name}, als bord',
} satisfies TranslationTable;
