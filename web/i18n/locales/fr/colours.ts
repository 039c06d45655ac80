import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': 'Cobalt',
  'colours.violet': 'Violet',
  'colours.forest': 'Forêt',
  'colours.rose': 'Rose',
  'colours.plum': 'Prune',
  'colours.ember': 'Braise',
  'colours.slate': 'Ardoise',
} satisfies TranslationTable;
