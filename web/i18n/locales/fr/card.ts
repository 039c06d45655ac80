import type { TranslationTable } from '../../types';

export default {
  'card.hint': 'Une image de ce que vous avez accompli, à garder ou à envoyer.',
  'card.madeWith': 'Fait avec Quorvane',
  'card.save': 'Enregistrer l’image',
  'card.saved': 'Image enregistrée',
  'card.shareButton': 'Partager',
  'card.failed': 'Impossible de créer l’image',
  'card.tasksDone': { one: 'tâche faite', many: 'tâches faites', other: 'tâches faites' },
  'card.habitsKept': { one: 'habitude tenue', many: 'habitudes tenues', other: 'habitudes tenues' },
  'card.hoursOfFocus': { one: 'heure de concentration', many: 'heures de concentration', other: 'heures de concentration' },
  'card.minutesOfFocus': { one: 'minute de concentration', many: 'minutes de concentration', other: 'minutes de concentration' },
  'card.daysInARow': { one: 'jour d’affilée', many: 'jours d’affilée', other: 'jours d’affilée' },
  'card.tasksOnBestDay': { one: 'tâche le meilleur jour', many: 'tâches le meilleur jour', other: 'tâches le meilleur jour' },
  'card.ofTotal': '{done}/{total}',
  'card.myWeek': 'Ma semaine',
  'card.myMonth': 'Mon mois',
  'card.percentAhead': '{pct} % · {ahead} d’avance',
  'card.percentOnTrack': '{pct} % · dans les temps',
} satisfies TranslationTable;
