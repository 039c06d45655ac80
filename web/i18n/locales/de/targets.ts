import type { TranslationTable } from '../../types';

export default {
  'targets.tickToast': '{step} hinzugefügt. Noch {left}.',
  'targets.progressLine': '{done} von {total} {unit} · {percent} %',
  'targets.ratePerWeek': '{amount} pro Woche',
  'targets.ratePerDay': '{amount} pro Tag',
  'targets.targetReached': 'Ziel erreicht',
  'targets.overdueDueDate': 'Fälligkeitsdatum verstrichen, noch {remaining} offen',
  'targets.overdueDeadline': 'Frist verstrichen, noch {remaining} offen',
  'targets.aheadByFinishesBy': '{amount} voraus · mit {rate} fertig bis {by}',
  'targets.onTrackFinishesBy': 'Im Plan · mit {rate} fertig bis {by}',
  'targets.behindByToFinishBy': '{amount} im Rückstand · {rate} nötig bis {by}',
  'targets.behindThisWeek': 'Im Rückstand: Mit {amount} diese Woche holst du auf',
  'targets.behindBeforeDueDate': 'Im Rückstand: {amount} pro Tag bis zum Fälligkeitsdatum',
  'targets.behindBeforeDeadline': 'Im Rückstand: {amount} pro Tag bis zur Frist',
  'targets.theHasPassedWithToGo': 'Das Datum ist verstrichen, noch {remaining} offen',
  'targets.greatJobAheadOfPace': 'Super, du bist dem Plan voraus',
  'targets.onPaceWeek': 'Im Plan: {amount} pro Woche',
  'targets.onPaceDay': 'Im Plan: {amount} pro Tag',
  'targets.soFarNoDate': '{done} bisher, kein Datum festgelegt',
} satisfies TranslationTable;
