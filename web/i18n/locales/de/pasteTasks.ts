import type { TranslationTable } from '../../types';

export default {
  'pasteTasks.open': 'Aufgaben einfügen…',
  'pasteTasks.title': 'Aufgaben einfügen',
  'pasteTasks.label': 'Aufgaben, eine pro Zeile',
  'pasteTasks.hint': 'Daten und Wiederholungen in einer Zeile werden wie beim Tippen gelesen. Eingerückte Zeilen werden Unteraufgaben (mit einer Markierung wie „- “) oder Notizen.',
  'pasteTasks.add': { one: '{count} Aufgabe hinzufügen', other: '{count} Aufgaben hinzufügen' },
  'pasteTasks.tooMany': 'Es werden jeweils nur die ersten {max} hinzugefügt.',
  'pasteTasks.added': { one: '{count} Aufgabe zu {list} hinzugefügt.', other: '{count} Aufgaben zu {list} hinzugefügt.' },
} satisfies TranslationTable;
