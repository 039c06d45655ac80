import type { TranslationTable } from '../../types';

export default {
  'card.hint': 'Un’immagine di ciò che hai completato, da tenere o da inviare.',
  'card.madeWith': 'Fatto con Quorvane',
  'card.save': 'Salva immagine',
  'card.saved': 'Immagine salvata',
  'card.shareButton': 'Condividi',
  'card.failed': 'Impossibile creare l’immagine',
  'card.tasksDone': { one: 'attività fatta', many: 'attività fatte', other: 'attività fatte' },
  'card.habitsKept': { one: 'abitudine mantenuta', many: 'abitudini mantenute', other: 'abitudini mantenute' },
  'card.hoursOfFocus': { one: 'ora di concentrazione', many: 'ore di concentrazione', other: 'ore di concentrazione' },
  'card.minutesOfFocus': { one: 'minuto di concentrazione', many: 'minuti di concentrazione', other: 'minuti di concentrazione' },
  'card.daysInARow': { one: 'giorno di fila', many: 'giorni di fila', other: 'giorni di fila' },
  'card.tasksOnBestDay': { one: 'attività nel giorno migliore', many: 'attività nel giorno migliore', other: 'attività nel giorno migliore' },
  'card.ofTotal': '{done}/{total}',
  'card.myWeek': 'La mia settimana',
  'card.myMonth': 'Il mio mese',
  'card.percentAhead': '{pct}% · {ahead} in anticipo',
  'card.percentOnTrack': '{pct}% · in linea',
} satisfies TranslationTable;
