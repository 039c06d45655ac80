import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': 'Wiederholt sich ab dem Datum',
  'taskDetail.repeatsFromDateWithDeadline': 'Wiederholt sich ab dem Datum; die Frist wandert mit',
  'taskDetail.repeatsFromDeadline': 'Wiederholt sich ab der Frist',
  'taskDetail.repeatNeedsADateToStart': 'Füge ein Datum oder eine Frist hinzu, damit die Wiederholung weiß, wo sie beginnt',
  'taskDetail.keepAtSide': 'Details an der Seite behalten',
  'taskDetail.focus': 'Fokus',
  'taskDetail.sessionsHint': 'Plane feste Zeiten, um daran zu arbeiten.',
  'taskDetail.estimateWord': 'geschätzt',
  'taskDetail.progressReachingTargetTicksOff': 'Trage den Fortschritt nach und nach ein; ist das Ziel erreicht, wird die Aufgabe abgehakt.',
  'taskDetail.eachTickAdds': 'Jedes Abhaken zählt',
  'taskDetail.onTheList': '{unit} in der Liste',
  'taskDetail.addAmount': 'Menge hinzufügen',
} satisfies TranslationTable;
