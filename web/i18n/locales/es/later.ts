import type { TranslationTable } from '../../types';

export default {
  'later.choice.tomorrow': 'Mañana',
  'later.choice.nextWeek': 'La próxima semana',
  'later.choice.threeWeeks': 'Dentro de tres semanas',
  'later.choice.nextMonth': 'El próximo mes',
  'later.choice.someday': 'Algún día',
  'later.someday': 'Algún día',
  'later.from': 'A partir del {date}',
  'later.toastSomeday': 'Guardada para algún día',
  'later.toastBackOn': 'Vuelve el {date}',
  'later.toastBackOnList': 'De vuelta en tu lista',
  'later.empty': 'No hay nada para algún día. Las tareas que dejes para más tarde esperan aquí.',
} satisfies TranslationTable;
