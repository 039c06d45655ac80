import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': 'Herhaalt vanaf de datum',
  'taskDetail.repeatsFromDateWithDeadline': 'Herhaalt vanaf de datum; de deadline schuift mee',
  'taskDetail.repeatsFromDeadline': 'Herhaalt vanaf de deadline',
  'taskDetail.repeatNeedsADateToStart': 'Voeg een datum of deadline toe, zodat de herhaling weet waar ze moet beginnen',
  'taskDetail.keepAtSide': 'Details aan de zijkant houden',
  'taskDetail.focus': 'Focussen',
  'taskDetail.sessionsHint': 'Plan blokken tijd om eraan te werken.',
  'taskDetail.estimateWord': 'geschat',
  'taskDetail.progressReachingTargetTicksOff': 'Voeg voortgang toe terwijl je bezig bent; bij het doel wordt de taak afgevinkt.',
  'taskDetail.eachTickAdds': 'Elk vinkje telt',
  'taskDetail.onTheList': '{unit} in de lijst',
  'taskDetail.addAmount': 'Hoeveelheid toevoegen',
} satisfies TranslationTable;
