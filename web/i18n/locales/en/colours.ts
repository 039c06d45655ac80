import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': 'Cobalt',
  'colours.violet': 'Violet',
  'colours.forest': 'Forest',
  'colours.rose': 'Rose',
  'colours.plum': 'Plum',
  'colours.ember': 'Ember',
  'colours.slate': 'Slate',
} satisfies TranslationTable;
