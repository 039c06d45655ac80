import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': 'Si ripete a partire dalla data',
  'taskDetail.repeatsFromDateWithDeadline': 'Si ripete a partire dalla data; la scadenza si sposta insieme',
  'taskDetail.repeatsFromDeadline': 'Si ripete a partire dalla scadenza',
  'taskDetail.repeatNeedsADateToStart': 'Aggiungi una data o una scadenza, così la ripetizione sa da dove partire',
  'taskDetail.keepAtSide': 'Tieni i dettagli di lato',
  'taskDetail.focus': 'Concentrati',
  'taskDetail.sessionsHint': 'Riserva blocchi di tempo per lavorarci.',
  'taskDetail.estimateWord': 'stimato',
  'taskDetail.progressReachingTargetTicksOff': 'Aggiungi i progressi man mano; raggiunto l’obiettivo, l’attività viene spuntata.',
  'taskDetail.eachTickAdds': 'Ogni spunta aggiunge',
  'taskDetail.onTheList': '{unit} nell’elenco',
  'taskDetail.addAmount': 'Aggiungi una quantità',
} satisfies TranslationTable;
