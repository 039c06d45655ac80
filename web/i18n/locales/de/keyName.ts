import type { TranslationTable } from '../../types';

export default {
  'keyName.ctrl': 'Strg',
  'keyName.alt': 'Alt',
  'keyName.shift': 'Umschalt',
  'keyName.super': 'Super',
  'keyName.space': 'Leertaste',
} satisfies TranslationTable;
