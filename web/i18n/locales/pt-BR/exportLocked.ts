import type { TranslationTable } from '../../types';

export default {
  'exportLocked.title': 'Listas bloqueadas',
  'exportLocked.body': {
    one: '{count} lista bloqueada está fechada. Abra-a para incluir as tarefas, ou exporte sem ela.',
    many: '{count} listas bloqueadas estão fechadas. Abra-as para incluir as tarefas, ou exporte sem elas.',
    other: '{count} listas bloqueadas estão fechadas. Abra-as para incluir as tarefas, ou exporte sem elas.',
  },
  'exportLocked.unlocked': 'Aberta',
  'exportLocked.exportWithout': 'Exportar sem as bloqueadas',
  'exportLocked.export': 'Exportar',
} satisfies TranslationTable;
