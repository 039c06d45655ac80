import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': 'Repeats from the date',
  'taskDetail.repeatsFromDateWithDeadline': 'Repeats from the date; the deadline moves along',
  'taskDetail.repeatsFromDeadline': 'Repeats from the deadline',
  'taskDetail.repeatNeedsADateToStart': 'Add a date or deadline so the repeat knows where to start',
  'taskDetail.keepAtSide': 'Keep details at the side',
  'taskDetail.focus': 'Focus',
  'taskDetail.sessionsHint': 'Set aside blocks of time to work on it.',
  'taskDetail.estimateWord': 'estimate',
  'taskDetail.progressReachingTargetTicksOff': 'Add progress as you go; reaching the target ticks the task off.',
  'taskDetail.eachTickAdds': 'Each tick adds',
  'taskDetail.onTheList': '{unit} on the list',
  'taskDetail.addAmount': 'Add an amount',
} satisfies TranslationTable;
