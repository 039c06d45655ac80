import type { TranslationTable } from '../../types';

export default {
  'later.choice.tomorrow': 'Morgen',
  'later.choice.nextWeek': 'Volgende week',
  'later.choice.threeWeeks': 'Over drie weken',
  'later.choice.nextMonth': 'Volgende maand',
  'later.choice.someday': 'Ooit',
  'later.someday': 'Ooit',
  'later.from': 'Vanaf {date}',
  'later.toastSomeday': 'Naar Ooit verplaatst',
  'later.toastBackOn': 'Terug op {date}',
  'later.toastBackOnList': 'Weer op je lijst',
  'later.empty': 'Niets bij Ooit. Taken die je uitstelt, wachten hier.',
} satisfies TranslationTable;
