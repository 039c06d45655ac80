import type { TranslationTable } from '../../types';

export default {
  'targets.tickToast': 'Aggiunto: {step}. Mancano: {left}.',
  'targets.progressLine': '{done} di {total} {unit} · {percent}%',
  'targets.ratePerWeek': '{amount} a settimana',
  'targets.ratePerDay': '{amount} al giorno',
  'targets.targetReached': 'Obiettivo raggiunto',
  'targets.overdueDueDate': 'La data prevista è passata e mancano {remaining}',
  'targets.overdueDeadline': 'La scadenza è passata e mancano {remaining}',
  'targets.aheadByFinishesBy': '{amount} in anticipo · con {rate} finisci entro {by}',
  'targets.onTrackFinishesBy': 'In linea · con {rate} finisci entro {by}',
  'targets.behindByToFinishBy': '{amount} indietro · servono {rate} per finire entro {by}',
  'targets.behindThisWeek': 'Indietro: con {amount} questa settimana torni in pari',
  'targets.behindBeforeDueDate': 'Indietro: {amount} al giorno fino alla data prevista',
  'targets.behindBeforeDeadline': 'Indietro: {amount} al giorno fino alla scadenza',
  'targets.theHasPassedWithToGo': 'La data è passata e mancano {remaining}',
  'targets.greatJobAheadOfPace': 'Ottimo lavoro, sei in anticipo',
  'targets.onPaceWeek': 'In linea: {amount} a settimana',
  'targets.onPaceDay': 'In linea: {amount} al giorno',
  'targets.soFarNoDate': '{done} finora, nessuna data',
} satisfies TranslationTable;
