import type { TranslationTable } from '../../types';

export default {
  'keyName.ctrl': 'Ctrl',
  'keyName.alt': 'Alt',
  'keyName.shift': 'Shift',
  'keyName.super': 'Super',
  'keyName.space': 'Espaço',
} satisfies TranslationTable;
