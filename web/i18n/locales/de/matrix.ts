import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': 'Zuerst erledigen',
  'matrix.schedule': 'Einplanen',
  'matrix.delegate': 'Delegieren',
  'matrix.later': 'Später',
  'matrix.title': 'Matrix',
  'matrix.note': 'Wichtigkeit aus der Priorität · Dringlichkeit aus dem Datum. Zum Verschieben ziehen.',
  'matrix.doFirstHint': 'Dringend und wichtig',
  'matrix.scheduleHint': 'Wichtig, nicht dringend',
  'matrix.delegateHint': 'Dringend, nicht wichtig',
  'matrix.laterHint': 'Weder dringend noch wichtig',
  'matrix.nothingHere': 'Hier ist nichts.',
  'matrix.count': { one: '{count} Aufgabe', other: '{count} Aufgaben' },
} satisfies TranslationTable;
