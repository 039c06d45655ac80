import type { TranslationTable } from '../../types';

export default {
  'targets.tickToast': 'Added {step}. {left} to go.',
  'targets.progressLine': '{done} of {total} {unit} · {percent}%',
  'targets.ratePerWeek': '{amount} a week',
  'targets.ratePerDay': '{amount} a day',
  'targets.targetReached': 'Target reached',
  'targets.overdueDueDate': 'The due date has passed with {remaining} to go',
  'targets.overdueDeadline': 'The deadline has passed with {remaining} to go',
  'targets.aheadByFinishesBy': '{amount} ahead · {rate} finishes by {by}',
  'targets.onTrackFinishesBy': 'On track · {rate} finishes by {by}',
  'targets.behindByToFinishBy': '{amount} behind · {rate} to finish by {by}',
  'targets.behindThisWeek': 'Behind: {amount} this week gets you back on pace',
  'targets.behindBeforeDueDate': 'Behind: {amount} a day before the due date',
  'targets.behindBeforeDeadline': 'Behind: {amount} a day before the deadline',
  'targets.theHasPassedWithToGo': 'The date has passed with {remaining} to go',
  'targets.greatJobAheadOfPace': 'Great job, you are ahead of pace',
  'targets.onPaceWeek': 'On pace: {amount} a week',
  'targets.onPaceDay': 'On pace: {amount} a day',
  'targets.soFarNoDate': '{done} so far, no date set',
} satisfies TranslationTable;
