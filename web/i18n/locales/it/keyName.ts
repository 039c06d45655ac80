import type { TranslationTable } from '../../types';

export default {
  'keyName.ctrl': 'Ctrl',
  'keyName.alt': 'Alt',
  'keyName.shift': 'Maiusc',
  'keyName.super': 'Super',
  'keyName.space': 'Spazio',
} satisfies TranslationTable;
