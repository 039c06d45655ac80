import type { TranslationTable } from '../../types';

export default {
  'xp.newcomer': 'Recién llegado',
  'xp.starter': 'Principiante',
  'xp.regular': 'Habitual',
  'xp.organiser': 'Organizador',
  'xp.achiever': 'Emprendedor',
  'xp.finisher': 'Rematador',
  'xp.expert': 'Experto',
  'xp.master': 'Maestro',
  'xp.grandmaster': 'Gran maestro',
  'xp.legend': 'Leyenda',
} satisfies TranslationTable;
