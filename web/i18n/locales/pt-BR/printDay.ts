import type { TranslationTable } from '../../types';

export default {
  'printDay.toDo': { one: '{count} a fazer', many: '{count} a fazer', other: '{count} a fazer' },
  'printDay.done': { one: '{count} concluída', many: '{count} concluídas', other: '{count} concluídas' },
  'printDay.habits': { one: '{count} hábito', many: '{count} hábitos', other: '{count} hábitos' },
  'printDay.since': 'desde {date}',
  'printDay.everythingDone': 'Tudo de hoje está feito.',
  'printDay.nothingDue': 'Nada para hoje.',
  'printDay.toDoHeading': 'A fazer',
  'printDay.printToday': 'Imprimir hoje',
} satisfies TranslationTable;
