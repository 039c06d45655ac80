import type { TranslationTable } from '../../types';

export default {
  'bulk.movedTo': '{tasks} verplaatst naar {to}',
  'bulk.movedSomeStayed': '{tasks} verplaatst naar {to}. Taken met bestanden zijn gebleven.',
  'bulk.dateCleared': '{tasks}: datum gewist',
  'bulk.set': '{tasks}: {what}',
  'bulk.tagAdded': '#{tag} toegevoegd aan {tasks}',
  'bulk.tagRemoved': '#{tag} verwijderd van {tasks}',
  'bulk.completed': '{tasks} afgevinkt',
  'bulk.deleted': '{tasks} verwijderd',
  'bulk.madeSubtasks': '{tasks} onder ‘{title}’ gezet',
  'bulk.madeSubtasksSomeStayed': '{tasks} onder ‘{title}’ gezet. Taken met bestanden blijven losse taken.',
  'bulk.madeSubtasksNone': 'Taken met bestanden blijven losse taken; er is niets onder gezet.',
} satisfies TranslationTable;
