import type { TranslationTable } from '../../types';

export default {
  'exportLocked.title': 'Listes verrouillées',
  'exportLocked.body': {
    one: '{count} liste verrouillée est fermée. Ouvrez-la pour inclure ses tâches, ou exportez sans elle.',
    many: '{count} listes verrouillées sont fermées. Ouvrez-les pour inclure leurs tâches, ou exportez sans elles.',
    other: '{count} listes verrouillées sont fermées. Ouvrez-les pour inclure leurs tâches, ou exportez sans elles.',
  },
  'exportLocked.unlocked': 'Ouverte',
  'exportLocked.exportWithout': 'Exporter sans les verrouillées',
  'exportLocked.export': 'Exporter',
} satisfies TranslationTable;
