import type { TranslationTable } from '../../types';

export default {
  'exportLocked.title': 'Liste bloccate',
  'exportLocked.body': {
    one: '{count} lista bloccata è chiusa. Aprila per includerne le attività, o esporta senza.',
    many: '{count} liste bloccate sono chiuse. Aprile per includerne le attività, o esporta senza.',
    other: '{count} liste bloccate sono chiuse. Aprile per includerne le attività, o esporta senza.',
  },
  'exportLocked.unlocked': 'Aperta',
  'exportLocked.exportWithout': 'Esporta senza quelle bloccate',
  'exportLocked.export': 'Esporta',
} satisfies TranslationTable;
