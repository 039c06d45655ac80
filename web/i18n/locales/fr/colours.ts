import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': 'Cobalt',
  'colours.violet': 'Violet',
  'colours.forest': 'Forêt',
  'colours.rose': 'Rose',
  'colours.plum': 'Prune',
  'colours.ember': 'Braise',
  'colours.slate': 'Ardoise',
  'colours.crimson': 'Cramoisi',
  'colours.midnight': 'Minuit',
  'colours.bronze': 'Bronze',
  'colours.silver': 'Argent',
  'colours.platinum': 'Platine',
  'colours.sapphire': 'Saphir',
  'colours.emerald': 'Émeraude',
  'colours.ruby': 'Rubis',
  'colours.amethyst': 'Améthyste',
  'colours.diamond': 'Diamant',
} satisfies TranslationTable;
