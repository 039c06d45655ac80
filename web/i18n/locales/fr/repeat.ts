import type { TranslationTable } from '../../types';

export default {
  'repeat.onDay': 'Le {day} du mois',
  'repeat.onDate': 'Le {date}',
  'repeat.onNth1': 'Le premier {weekday}',
  'repeat.onNth2': 'Le deuxième {weekday}',
  'repeat.onNth3': 'Le troisième {weekday}',
  'repeat.onNth4': 'Le quatrième {weekday}',
  'repeat.onNthLast': 'Le dernier {weekday}',
} satisfies TranslationTable;
