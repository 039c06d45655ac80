import type { TranslationTable } from '../../types';

export default {
  'bulk.movedTo': '{tasks} verschoben nach {to}',
  'bulk.movedSomeStayed': '{tasks} verschoben nach {to}. Aufgaben mit Dateien sind geblieben.',
  'bulk.dateCleared': '{tasks}: Datum entfernt',
  'bulk.set': '{tasks}: {what}',
  'bulk.tagAdded': '#{tag} zu {tasks} hinzugefügt',
  'bulk.tagRemoved': '#{tag} von {tasks} entfernt',
  'bulk.completed': '{tasks} erledigt',
  'bulk.deleted': '{tasks} gelöscht',
  'bulk.madeSubtasks': '{tasks} unter „{title}“ eingeordnet',
  'bulk.madeSubtasksSomeStayed': '{tasks} unter „{title}“ eingeordnet. Aufgaben mit Dateien bleiben eigenständig.',
  'bulk.madeSubtasksNone': 'Aufgaben mit Dateien bleiben eigenständig; nichts wurde eingeordnet.',
} satisfies TranslationTable;
