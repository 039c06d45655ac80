import type { TranslationTable } from '../../types';

export default {
  'common.add': 'Hinzufügen',
  'common.cancel': 'Abbrechen',
  'common.undo': 'Rückgängig',
  'common.calendar': 'Kalender',
  'common.focus': 'Fokus',
  'common.resolutions': 'Vorsätze',
  'common.bucketList': 'Lebensziele',
  'common.statistics': 'Statistik',
  'common.close': 'Schließen',
  'common.dismiss': 'Ausblenden',
  'common.somethingWentWrong': 'Etwas ist schiefgelaufen',
  'common.yourTasksAreSafeOnThis': 'Ihre Aufgaben sind auf diesem Gerät sicher. Hier versagt die Anzeige, nicht Ihre Daten.',
  'common.ifYouTellUsAboutThis': 'Wenn Sie uns davon berichten, sind die folgenden Zeilen der nützliche Teil.',
  'common.folder': 'Ordner',
  'common.filter': 'Filter',
} satisfies TranslationTable;
