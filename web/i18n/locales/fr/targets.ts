import type { TranslationTable } from '../../types';

export default {
  'targets.tickToast': '{step} de plus. Encore {left}.',
  'targets.progressLine': '{done} sur {total} {unit} · {percent} %',
  'targets.ratePerWeek': '{amount} par semaine',
  'targets.ratePerDay': '{amount} par jour',
  'targets.targetReached': 'Objectif atteint',
  'targets.overdueDueDate': 'La date prévue est passée, il reste {remaining}',
  'targets.overdueDeadline': 'L’échéance est passée, il reste {remaining}',
  'targets.aheadByFinishesBy': '{amount} d’avance · à {rate}, fini d’ici {by}',
  'targets.onTrackFinishesBy': 'Dans les temps · à {rate}, fini d’ici {by}',
  'targets.behindByToFinishBy': '{amount} de retard · {rate} pour finir d’ici {by}',
  'targets.behindThisWeek': 'En retard : {amount} cette semaine pour retrouver le rythme',
  'targets.behindBeforeDueDate': 'En retard : {amount} par jour jusqu’à la date prévue',
  'targets.behindBeforeDeadline': 'En retard : {amount} par jour jusqu’à l’échéance',
  'targets.theHasPassedWithToGo': 'La date est passée, il reste {remaining}',
  'targets.greatJobAheadOfPace': 'Bravo, vous êtes en avance',
  'targets.onPaceWeek': 'Dans les temps : {amount} par semaine',
  'targets.onPaceDay': 'Dans les temps : {amount} par jour',
  'targets.soFarNoDate': '{done} pour l’instant, sans date',
} satisfies TranslationTable;
