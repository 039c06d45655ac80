import type { TranslationTable } from '../../types';

export default {
  'bulk.movedTo': 'Hai spostato {tasks} in {to}',
  'bulk.movedSomeStayed': 'Hai spostato {tasks} in {to}. Le attività con file sono rimaste dov’erano.',
  'bulk.dateCleared': '{tasks}: data rimossa',
  'bulk.set': '{tasks}: {what}',
  'bulk.tagAdded': 'Etichetta #{tag} aggiunta a {tasks}',
  'bulk.tagRemoved': 'Etichetta #{tag} rimossa da {tasks}',
  'bulk.completed': 'Hai completato {tasks}',
  'bulk.deleted': 'Hai eliminato {tasks}',
  'bulk.madeSubtasks': 'Hai messo {tasks} sotto «{title}»',
  'bulk.madeSubtasksSomeStayed': 'Hai messo {tasks} sotto «{title}». Le attività con file restano attività.',
  'bulk.madeSubtasksNone': 'Le attività con file restano attività; non è stato messo nulla sotto.',
} satisfies TranslationTable;
