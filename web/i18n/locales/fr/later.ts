import type { TranslationTable } from '../../types';

export default {
  'later.choice.tomorrow': 'Demain',
  'later.choice.nextWeek': 'La semaine prochaine',
  'later.choice.threeWeeks': 'Dans trois semaines',
  'later.choice.nextMonth': 'Le mois prochain',
  'later.choice.someday': 'Un jour',
  'later.someday': 'Un jour',
  'later.from': 'À partir du {date}',
  'later.toastSomeday': 'Mise de côté pour un jour',
  'later.toastBackOn': 'De retour le {date}',
  'later.toastBackOnList': 'De retour dans votre liste',
  'later.empty': 'Rien de mis de côté. Les tâches remises à plus tard attendent ici.',
} satisfies TranslationTable;
