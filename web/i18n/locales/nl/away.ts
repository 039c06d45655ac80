import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': 'Afwezig {from} – {to}',
  'away.until': 'Afwezig tot {date}',
  'away.what': 'Terwijl je weg bent, pauzeren herinneringen en het ochtendoverzicht, en je taken kunnen meeschuiven.',
  'away.imBack': 'Ik ben terug',
  'away.cancelIt': 'Annuleren',
  'away.welcomeBack': 'Welkom terug. Herinneringen staan weer aan.',
  'away.from': 'Van',
  'away.untilLabel': 'Tot',
  'away.moveDates': 'Datums van mijn taken verschuiven',
  'away.moveDatesHint': 'Taken die tijdens je afwezigheid vallen, gaan naar de dag na je terugkomst.',
  'away.goQuiet': 'Stil worden',
  'away.started': { one: 'Stil tot {date}. {count} taak verschoven.', other: 'Stil tot {date}. {count} taken verschoven.' },
  'away.startedNoMove': 'Stil tot {date}.',
  'away.paused': 'Herinneringen en het ochtendoverzicht zijn gepauzeerd.',
} satisfies TranslationTable;
