import type { TranslationTable } from '../../types';

export default {
  'board.noSection': 'Kein Abschnitt',
  'board.tasks': 'Aufgaben',
  'board.dropHere': 'Aufgabe hierher ziehen',
  'board.addTask': 'Aufgabe hinzufügen',
  'board.column': '{name}, als Board',
} satisfies TranslationTable;
