import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': 'Cobalto',
  'colours.violet': 'Viola',
  'colours.forest': 'Foresta',
  'colours.rose': 'Rosa',
  'colours.plum': 'Prugna',
  'colours.ember': 'Brace',
  'colours.slate': 'Ardesia',
} satisfies TranslationTable;
