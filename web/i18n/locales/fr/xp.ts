import type { TranslationTable } from '../../types';

export default {
  'xp.newcomer': 'Nouveau venu',
  'xp.starter': 'Débutant',
  'xp.regular': 'Habitué',
  'xp.organiser': 'Organisateur',
  'xp.achiever': 'Battant',
  'xp.finisher': 'Finisseur',
  'xp.expert': 'Expert',
  'xp.master': 'Maître',
  'xp.grandmaster': 'Grand maître',
  'xp.legend': 'Légende',
} satisfies TranslationTable;
