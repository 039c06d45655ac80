import type { TranslationTable } from '../../types';

export default {
  'targets.tickToast': '{step} toegevoegd. Nog {left} te gaan.',
  'targets.progressLine': '{done} van {total} {unit} · {percent}%',
  'targets.ratePerWeek': '{amount} per week',
  'targets.ratePerDay': '{amount} per dag',
  'targets.targetReached': 'Doel bereikt',
  'targets.overdueDueDate': 'Geplande datum verstreken, nog {remaining} te gaan',
  'targets.overdueDeadline': 'Deadline verstreken, nog {remaining} te gaan',
  'targets.aheadByFinishesBy': '{amount} voor · met {rate} klaar op {by}',
  'targets.onTrackFinishesBy': 'Op koers · met {rate} klaar op {by}',
  'targets.behindByToFinishBy': '{amount} achter · {rate} nodig om op {by} klaar te zijn',
  'targets.behindThisWeek': 'Achter: met {amount} deze week zit je weer op tempo',
  'targets.behindBeforeDueDate': 'Achter: {amount} per dag tot de geplande datum',
  'targets.behindBeforeDeadline': 'Achter: {amount} per dag tot de deadline',
  'targets.theHasPassedWithToGo': 'De datum is verstreken, nog {remaining} te gaan',
  'targets.greatJobAheadOfPace': 'Goed bezig, je loopt voor op schema',
  'targets.onPaceWeek': 'Op koers: {amount} per week',
  'targets.onPaceDay': 'Op koers: {amount} per dag',
  'targets.soFarNoDate': '{done} tot nu toe, geen datum ingesteld',
} satisfies TranslationTable;
