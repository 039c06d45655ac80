import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': 'Waar ik was gebleven',
  'startScreen.aList': 'Een lijst',
  'startScreen.listGone': 'Deze lijst kan niet meer bij het starten openen. Kies een ander startscherm.',
} satisfies TranslationTable;
