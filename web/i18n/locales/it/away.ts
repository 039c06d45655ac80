import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': 'Assente {from} – {to}',
  'away.until': 'Assente fino al {date}',
  'away.what': 'Mentre sei via, promemoria e riepilogo del mattino sono in pausa, e le attività possono spostarsi con te.',
  'away.imBack': 'Sono tornato',
  'away.cancelIt': 'Annullalo',
  'away.welcomeBack': 'Bentornato. I promemoria sono di nuovo attivi.',
  'away.from': 'Dal',
  'away.untilLabel': 'Al',
  'away.moveDates': 'Sposta le date delle mie attività',
  'away.moveDatesHint': 'Le attività in scadenza mentre sei via passano al giorno dopo il rientro.',
  'away.goQuiet': 'Metti in silenzio',
  'away.started': {
    one: 'Silenzio fino al {date}. {count} attività spostata.',
    many: 'Silenzio fino al {date}. {count} di attività spostate.',
    other: 'Silenzio fino al {date}. {count} attività spostate.',
  },
  'away.startedNoMove': 'Silenzio fino al {date}.',
  'away.paused': 'Promemoria e riepilogo del mattino sono in pausa.',
} satisfies TranslationTable;
