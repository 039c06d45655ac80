import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': 'Cobalt',
  'colours.violet': 'Violet',
  'colours.forest': 'Forest',
  'colours.rose': 'Rose',
  'colours.plum': 'Plum',
  'colours.ember': 'Ember',
  'colours.slate': 'Slate',
  'colours.crimson': 'Crimson',
  'colours.midnight': 'Midnight',
  'colours.bronze': 'Bronze',
  'colours.silver': 'Silver',
  'colours.platinum': 'Platinum',
  'colours.sapphire': 'Sapphire',
  'colours.emerald': 'Emerald',
  'colours.ruby': 'Ruby',
  'colours.amethyst': 'Amethyst',
  'colours.diamond': 'Diamond',
} satisfies TranslationTable;
