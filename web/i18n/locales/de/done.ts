import type { TranslationTable } from '../../types';

export default {
  'done.title': 'Alles erledigt für heute',
  'done.line': { one: '{count} Aufgabe abgehakt', other: '{count} Aufgaben abgehakt' },
  'done.newPicture': 'Neues Bild für das Erreichen von Stufe {level}',
  'done.share': 'Teilen',
  'done.dialogTitle': 'Heute, erledigt',
  'done.savePicture': 'Bild speichern',
  'done.saved': 'Bild gespeichert',
  'done.couldNotMake': 'Das Bild konnte nicht erstellt werden',
} satisfies TranslationTable;
