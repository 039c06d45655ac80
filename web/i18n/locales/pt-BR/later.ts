import type { TranslationTable } from '../../types';

export default {
  'later.choice.tomorrow': 'Amanhã',
  'later.choice.nextWeek': 'Semana que vem',
  'later.choice.threeWeeks': 'Daqui a três semanas',
  'later.choice.nextMonth': 'Mês que vem',
  'later.choice.someday': 'Algum dia',
  'later.someday': 'Algum dia',
  'later.from': 'A partir de {date}',
  'later.toastSomeday': 'Guardada para algum dia',
  'later.toastBackOn': 'Volta em {date}',
  'later.toastBackOnList': 'De volta à sua lista',
  'later.empty': 'Nada guardado para algum dia. As tarefas que você adiar esperam aqui.',
} satisfies TranslationTable;
