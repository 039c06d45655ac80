import type { TranslationTable } from '../../types';

export default {
  'card.hint': 'Een afbeelding van wat je hebt volbracht, om te bewaren of te versturen.',
  'card.madeWith': 'Gemaakt met Quorvane',
  'card.save': 'Afbeelding opslaan',
  'card.saved': 'Afbeelding opgeslagen',
  'card.shareButton': 'Delen',
  'card.failed': 'De afbeelding kon niet worden gemaakt',
  'card.tasksDone': { one: 'taak gedaan', other: 'taken gedaan' },
  'card.habitsKept': { one: 'gewoonte volgehouden', other: 'gewoonten volgehouden' },
  'card.hoursOfFocus': { one: 'uur focus', other: 'uur focus' },
  'card.minutesOfFocus': { one: 'minuut focus', other: 'minuten focus' },
  'card.daysInARow': { one: 'dag op rij', other: 'dagen op rij' },
  'card.tasksOnBestDay': { one: 'taak op de beste dag', other: 'taken op de beste dag' },
  'card.ofTotal': '{done}/{total}',
  'card.myWeek': 'Mijn week',
  'card.myMonth': 'Mijn maand',
  'card.percentAhead': '{pct}% · {ahead} voor',
  'card.percentOnTrack': '{pct}% · op schema',
} satisfies TranslationTable;
