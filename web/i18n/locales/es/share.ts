import type { TranslationTable } from '../../types';

export default {
  'share.signInFirst': 'Inicia sesión primero.',
} satisfies TranslationTable;
