import type { TranslationTable } from '../../types';

export default {
  'share.signInFirst': 'Accedi prima.',
} satisfies TranslationTable;
