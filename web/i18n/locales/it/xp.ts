import type { TranslationTable } from '../../types';

export default {
  'xp.newcomer': 'Nuovo arrivato',
  'xp.starter': 'Principiante',
  'xp.regular': 'Abituale',
  'xp.organiser': 'Organizzatore',
  'xp.achiever': 'Realizzatore',
  'xp.finisher': 'Finalizzatore',
  'xp.expert': 'Esperto',
  'xp.master': 'Maestro',
  'xp.grandmaster': 'Gran maestro',
  'xp.legend': 'Leggenda',
} satisfies TranslationTable;
