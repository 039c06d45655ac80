import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': 'Onde parei',
  'startScreen.aList': 'Uma lista',
  'startScreen.listGone': 'Esta lista não pode mais abrir no início. Escolha outra tela inicial.',
} satisfies TranslationTable;
