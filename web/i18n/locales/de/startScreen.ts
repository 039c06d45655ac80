import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': 'Wo ich aufgehört habe',
  'startScreen.aList': 'Eine Liste',
  'startScreen.listGone': 'Diese Liste kann nicht mehr beim Start öffnen. Wähle einen anderen Startbildschirm.',
} satisfies TranslationTable;
