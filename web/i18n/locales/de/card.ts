import type { TranslationTable } from '../../types';

export default {
  'card.hint': 'Ein Bild von dem, was du geschafft hast, zum Behalten oder Verschicken.',
  'card.madeWith': 'Gemacht mit Quorvane',
  'card.save': 'Bild speichern',
  'card.saved': 'Bild gespeichert',
  'card.shareButton': 'Teilen',
  'card.failed': 'Das Bild konnte nicht erstellt werden',
  'card.tasksDone': { one: 'Aufgabe erledigt', other: 'Aufgaben erledigt' },
  'card.habitsKept': { one: 'Gewohnheit gehalten', other: 'Gewohnheiten gehalten' },
  'card.hoursOfFocus': { one: 'Stunde Fokus', other: 'Stunden Fokus' },
  'card.minutesOfFocus': { one: 'Minute Fokus', other: 'Minuten Fokus' },
  'card.daysInARow': { one: 'Tag in Folge', other: 'Tage in Folge' },
  'card.tasksOnBestDay': { one: 'Aufgabe am besten Tag', other: 'Aufgaben am besten Tag' },
  'card.ofTotal': '{done}/{total}',
  'card.myWeek': 'Meine Woche',
  'card.myMonth': 'Mein Monat',
  'card.percentAhead': '{pct} % · {ahead} voraus',
  'card.percentOnTrack': '{pct} % · im Plan',
} satisfies TranslationTable;
