import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': 'Kobalt',
  'colours.violet': 'Violet',
  'colours.forest': 'Woud',
  'colours.rose': 'Roos',
  'colours.plum': 'Pruim',
  'colours.ember': 'Gloed',
  'colours.slate': 'Leisteen',
} satisfies TranslationTable;
