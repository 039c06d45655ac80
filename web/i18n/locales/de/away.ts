import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': 'Abwesend {from} – {to}',
  'away.until': 'Abwesend bis zum {date}',
  'away.what': 'Während du weg bist, pausieren Erinnerungen und die Morgenzusammenfassung, und deine Aufgaben können mitwandern.',
  'away.imBack': 'Ich bin zurück',
  'away.cancelIt': 'Absagen',
  'away.welcomeBack': 'Willkommen zurück. Erinnerungen sind wieder an.',
  'away.from': 'Von',
  'away.untilLabel': 'Bis',
  'away.moveDates': 'Daten meiner Aufgaben verschieben',
  'away.moveDatesHint': 'Aufgaben, die in dieser Zeit fällig sind, rücken auf den Tag nach deiner Rückkehr.',
  'away.goQuiet': 'Ruhe einschalten',
  'away.started': { one: 'Ruhe bis {date}. {count} Aufgabe verschoben.', other: 'Ruhe bis {date}. {count} Aufgaben verschoben.' },
  'away.startedNoMove': 'Ruhe bis {date}.',
  'away.paused': 'Erinnerungen und die Morgenzusammenfassung pausieren.',
} satisfies TranslationTable;
