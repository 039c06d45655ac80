import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': 'Eerst doen',
  'matrix.schedule': 'Inplannen',
  'matrix.delegate': 'Delegeren',
  'matrix.later': 'Later',
  'matrix.title': 'Matrix',
  'matrix.note': 'Belang volgt uit de prioriteit · urgentie uit de datum. Sleep om te verplaatsen.',
  'matrix.doFirstHint': 'Urgent en belangrijk',
  'matrix.scheduleHint': 'Belangrijk, niet urgent',
  'matrix.delegateHint': 'Urgent, niet belangrijk',
  'matrix.laterHint': 'Niet urgent en niet belangrijk',
  'matrix.nothingHere': 'Hier staat niets.',
  'matrix.count': { one: '{count} taak', other: '{count} taken' },
} satisfies TranslationTable;
