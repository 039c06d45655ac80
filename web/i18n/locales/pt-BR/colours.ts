import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': 'Cobalto',
  'colours.violet': 'Violeta',
  'colours.forest': 'Floresta',
  'colours.rose': 'Rosa',
  'colours.plum': 'Ameixa',
  'colours.ember': 'Brasa',
  'colours.slate': 'Ardósia',
} satisfies TranslationTable;
