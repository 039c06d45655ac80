import type { TranslationTable } from '../../types';

export default {
  'targets.tickToast': 'Sumado: {step}. Faltan: {left}.',
  'targets.progressLine': '{done} de {total} {unit} · {percent} %',
  'targets.ratePerWeek': '{amount} a la semana',
  'targets.ratePerDay': '{amount} al día',
  'targets.targetReached': 'Objetivo alcanzado',
  'targets.overdueDueDate': 'Pasó la fecha prevista y faltan {remaining}',
  'targets.overdueDeadline': 'Pasó la fecha límite y faltan {remaining}',
  'targets.aheadByFinishesBy': '{amount} de ventaja · con {rate} terminas para {by}',
  'targets.onTrackFinishesBy': 'A buen ritmo · con {rate} terminas para {by}',
  'targets.behindByToFinishBy': '{amount} de retraso · hacen falta {rate} hasta {by}',
  'targets.behindThisWeek': 'Con retraso: con {amount} esta semana recuperas el ritmo',
  'targets.behindBeforeDueDate': 'Con retraso: {amount} al día hasta la fecha prevista',
  'targets.behindBeforeDeadline': 'Con retraso: {amount} al día hasta la fecha límite',
  'targets.theHasPassedWithToGo': 'Pasó la fecha y faltan {remaining}',
  'targets.greatJobAheadOfPace': '¡Buen trabajo! Vas por delante del ritmo',
  'targets.onPaceWeek': 'A buen ritmo: {amount} a la semana',
  'targets.onPaceDay': 'A buen ritmo: {amount} al día',
  'targets.soFarNoDate': '{done} hasta ahora, sin fecha',
} satisfies TranslationTable;
