import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': 'Cobalto',
  'colours.violet': 'Violeta',
  'colours.forest': 'Bosque',
  'colours.rose': 'Rosa',
  'colours.plum': 'Ciruela',
  'colours.ember': 'Brasa',
  'colours.slate': 'Pizarra',
} satisfies TranslationTable;
