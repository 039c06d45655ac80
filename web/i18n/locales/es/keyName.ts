import type { TranslationTable } from '../../types';

export default {
  'keyName.ctrl': 'Ctrl',
  'keyName.alt': 'Alt',
  'keyName.shift': 'Mayús',
  'keyName.super': 'Super',
  'keyName.space': 'Espacio',
} satisfies TranslationTable;
