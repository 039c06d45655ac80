import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': 'Dove avevo lasciato',
  'startScreen.aList': 'Una lista',
  'startScreen.listGone': 'Questo elenco non può più aprirsi all’avvio. Scegli un’altra schermata iniziale.',
} satisfies TranslationTable;
