import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': 'Kobalt',
  'colours.violet': 'Violett',
  'colours.forest': 'Wald',
  'colours.rose': 'Rose',
  'colours.plum': 'Pflaume',
  'colours.ember': 'Glut',
  'colours.slate': 'Schiefer',
} satisfies TranslationTable;
