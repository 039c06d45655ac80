import type { TranslationTable } from '../../types';

export default {
  'later.choice.tomorrow': 'Morgen',
  'later.choice.nextWeek': 'Nächste Woche',
  'later.choice.threeWeeks': 'In drei Wochen',
  'later.choice.nextMonth': 'Nächsten Monat',
  'later.choice.someday': 'Irgendwann',
  'later.someday': 'Irgendwann',
  'later.from': 'Ab {date}',
  'later.toastSomeday': 'Auf „Irgendwann“ verschoben',
  'later.toastBackOn': 'Wieder da am {date}',
  'later.toastBackOnList': 'Wieder auf deiner Liste',
  'later.empty': 'Nichts unter „Irgendwann“. Aufgaben, die du auf später verschiebst, warten hier.',
} satisfies TranslationTable;
