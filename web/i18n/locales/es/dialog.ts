import type { TranslationTable } from '../../types';

export default {
  'dialog.ok': 'Aceptar',
} satisfies TranslationTable;
