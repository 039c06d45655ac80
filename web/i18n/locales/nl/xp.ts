import type { TranslationTable } from '../../types';

export default {
  'xp.newcomer': 'Nieuwkomer',
  'xp.starter': 'Starter',
  'xp.regular': 'Vaste klant',
  'xp.organiser': 'Organisator',
  'xp.achiever': 'Doorzetter',
  'xp.finisher': 'Afmaker',
  'xp.expert': 'Expert',
  'xp.master': 'Meester',
  'xp.grandmaster': 'Grootmeester',
  'xp.legend': 'Legende',
} satisfies TranslationTable;
