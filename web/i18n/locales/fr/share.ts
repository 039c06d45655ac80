import type { TranslationTable } from '../../types';

export default {
  'share.signInFirst': 'Connectez-vous d’abord.',
} satisfies TranslationTable;
