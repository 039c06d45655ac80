import type { TranslationTable } from '../../types';

export default {
  'common.add': 'Hinzufügen',
  'common.cancel': 'Abbrechen',
  'common.undo': 'Rückgängig',
  'common.today': 'Heute',
  'common.tomorrow': 'Morgen',
  'common.calendar': 'Kalender',
  'common.focus': 'Fokus',
  'common.resolutions': 'Vorsätze',
  'common.bucketList': 'Lebensziele',
  'common.statistics': 'Statistik',
  'common.close': 'Schließen',
  'common.dismiss': 'Ausblenden',
  'common.somethingWentWrong': 'Etwas ist schiefgelaufen',
  'common.yourTasksAreSafeOnThis': 'Deine Aufgaben sind auf diesem Gerät sicher. Hier versagt die Anzeige, nicht deine Daten.',
  'common.ifYouTellUsAboutThis': 'Wenn du uns davon berichtest, sind die folgenden Zeilen der nützliche Teil.',
  'common.folder': 'Ordner',
  'common.filter': 'Filter',
  'common.open': 'Öffnen',
  'common.min': '{m} Min.',
} satisfies TranslationTable;
