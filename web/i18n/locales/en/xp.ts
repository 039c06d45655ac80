import type { TranslationTable } from '../../types';

export default {
  'xp.newcomer': 'Newcomer',
  'xp.starter': 'Starter',
  'xp.regular': 'Regular',
  'xp.organiser': 'Organiser',
  'xp.achiever': 'Achiever',
  'xp.finisher': 'Finisher',
  'xp.expert': 'Expert',
  'xp.master': 'Master',
  'xp.grandmaster': 'Grandmaster',
  'xp.legend': 'Legend',
} satisfies TranslationTable;
