import type { TranslationTable } from '../../types';

export default {
  'xp.newcomer': 'Recém-chegado',
  'xp.starter': 'Iniciante',
  'xp.regular': 'Frequente',
  'xp.organiser': 'Organizador',
  'xp.achiever': 'Realizador',
  'xp.finisher': 'Finalizador',
  'xp.expert': 'Especialista',
  'xp.master': 'Mestre',
  'xp.grandmaster': 'Grão-mestre',
  'xp.legend': 'Lenda',
} satisfies TranslationTable;
