import type { TranslationTable } from '../../types';

export default {
  'later.choice.tomorrow': 'Domani',
  'later.choice.nextWeek': 'La prossima settimana',
  'later.choice.threeWeeks': 'Tra tre settimane',
  'later.choice.nextMonth': 'Il prossimo mese',
  'later.choice.someday': 'Un giorno',
  'later.someday': 'Un giorno',
  'later.from': 'Dal {date}',
  'later.toastSomeday': 'Spostata in «Un giorno»',
  'later.toastBackOn': 'Torna il {date}',
  'later.toastBackOnList': 'Di nuovo nella tua lista',
  'later.empty': 'Niente in «Un giorno». Le attività che rimandi a più tardi aspettano qui.',
} satisfies TranslationTable;
