import type { TranslationTable } from '../../types';

export default {
  'several.name': 'Wie sollen sie heißen?',
  'several.namePlaceholder': 'Kapitel',
  'several.nameHint': 'Ein # im Namen wird zur Nummer; ohne # kommt die Nummer ans Ende.',
  'several.howMany': 'Wie viele?',
  'several.startAt': 'Zählen ab',
  'several.dated': 'Vor einem Enddatum auf Tage verteilen',
  'several.start': 'Beginn',
  'several.finish': 'Ende',
  'several.weekdaysOnly': 'Nur Werktage',
  'several.noDays': 'Es gibt keine Tage, auf die sie verteilt werden können. Wähle ein späteres Enddatum.',
  'several.added': { one: '{count} Aufgabe zu {list} hinzugefügt.', other: '{count} Aufgaben zu {list} hinzugefügt.' },
  'several.subtasksTitle': 'Mehrere Unteraufgaben hinzufügen',
  'several.addSeveral': 'Mehrere hinzufügen…',
  'several.addedSubtasks': { one: '{count} Unteraufgabe hinzugefügt.', other: '{count} Unteraufgaben hinzugefügt.' },
} satisfies TranslationTable;
