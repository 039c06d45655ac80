import type { TranslationTable } from '../../types';

export default {
  'xp.newcomer': 'Neuling',
  'xp.starter': 'Einsteiger',
  'xp.regular': 'Stammgast',
  'xp.organiser': 'Organisator',
  'xp.achiever': 'Macher',
  'xp.finisher': 'Vollender',
  'xp.expert': 'Experte',
  'xp.master': 'Meister',
  'xp.grandmaster': 'Großmeister',
  'xp.legend': 'Legende',
} satisfies TranslationTable;
