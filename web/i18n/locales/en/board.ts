import type { TranslationTable } from '../../types';

export default {
  'board.noSection': 'No section',
  'board.tasks': 'Tasks',
  'board.dropHere': 'Drop a task here',
  'board.addTask': 'Add a task',
  'board.column': '{name}, as a board',
} satisfies TranslationTable;
