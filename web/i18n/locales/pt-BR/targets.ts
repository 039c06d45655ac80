import type { TranslationTable } from '../../types';

export default {
  'targets.tickToast': 'Adicionado: {step}. Faltam: {left}.',
  'targets.progressLine': '{done} de {total} {unit} · {percent}%',
  'targets.ratePerWeek': '{amount} por semana',
  'targets.ratePerDay': '{amount} por dia',
  'targets.targetReached': 'Meta atingida',
  'targets.overdueDueDate': 'A data prevista passou e faltam {remaining}',
  'targets.overdueDeadline': 'O prazo passou e faltam {remaining}',
  'targets.aheadByFinishesBy': '{amount} adiantado · com {rate}, termina até {by}',
  'targets.onTrackFinishesBy': 'No ritmo · com {rate}, termina até {by}',
  'targets.behindByToFinishBy': '{amount} atrasado · {rate} para terminar até {by}',
  'targets.behindThisWeek': 'Atrasado: com {amount} esta semana você volta ao ritmo',
  'targets.behindBeforeDueDate': 'Atrasado: {amount} por dia até a data prevista',
  'targets.behindBeforeDeadline': 'Atrasado: {amount} por dia até o prazo',
  'targets.theHasPassedWithToGo': 'A data passou e faltam {remaining}',
  'targets.greatJobAheadOfPace': 'Muito bem, você está adiantado',
  'targets.onPaceWeek': 'No ritmo: {amount} por semana',
  'targets.onPaceDay': 'No ritmo: {amount} por dia',
  'targets.soFarNoDate': '{done} até agora, sem data definida',
} satisfies TranslationTable;
