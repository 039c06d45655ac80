import type { TranslationTable } from '../../types';

export default {
  'keyName.ctrl': 'Ctrl',
  'keyName.alt': 'Alt',
  'keyName.shift': 'Maj',
  'keyName.super': 'Super',
  'keyName.space': 'Espace',
} satisfies TranslationTable;
