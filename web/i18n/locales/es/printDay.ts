import type { TranslationTable } from '../../types';

export default {
  'printDay.toDo': { one: '{count} pendiente', many: '{count} pendientes', other: '{count} pendientes' },
  'printDay.done': { one: '{count} hecha', many: '{count} hechas', other: '{count} hechas' },
  'printDay.habits': { one: '{count} hábito', many: '{count} hábitos', other: '{count} hábitos' },
  'printDay.since': 'desde el {date}',
  'printDay.everythingDone': 'Todo lo de hoy está hecho.',
  'printDay.nothingDue': 'Nada para hoy.',
  'printDay.toDoHeading': 'Pendiente',
  'printDay.printToday': 'Imprimir hoy',
} satisfies TranslationTable;
