import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': 'Kobalt',
  'colours.violet': 'Violett',
  'colours.forest': 'Wald',
  'colours.rose': 'Rose',
  'colours.plum': 'Pflaume',
  'colours.ember': 'Glut',
  'colours.slate': 'Schiefer',
  'colours.crimson': 'Karmesin',
  'colours.midnight': 'Mitternacht',
  'colours.bronze': 'Bronze',
  'colours.silver': 'Silber',
  'colours.platinum': 'Platin',
  'colours.sapphire': 'Saphir',
  'colours.emerald': 'Smaragd',
  'colours.ruby': 'Rubin',
  'colours.amethyst': 'Amethyst',
  'colours.diamond': 'Diamant',
} satisfies TranslationTable;
