import type { TranslationTable } from '../../types';

export default {
  'errorBoundary.reloadQuorvane': 'Quorvane neu laden',
  'errorBoundary.downloadACopyOfMyData': 'Eine Kopie meiner Daten herunterladen',
  'errorBoundary.whatWentWrong': 'Was schiefgelaufen ist',
  'errorBoundary.stillStuck': 'Kommst du nicht weiter?',
  'errorBoundary.pageKeptStopping': 'Die Seite ist mehrmals hintereinander abgestürzt.',
} satisfies TranslationTable;
