import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': 'Kobalt',
  'colours.violet': 'Violet',
  'colours.forest': 'Woud',
  'colours.rose': 'Roos',
  'colours.plum': 'Pruim',
  'colours.ember': 'Gloed',
  'colours.slate': 'Leisteen',
  'colours.crimson': 'Karmijn',
  'colours.midnight': 'Middernacht',
  'colours.bronze': 'Brons',
  'colours.silver': 'Zilver',
  'colours.platinum': 'Platina',
  'colours.sapphire': 'Saffier',
  'colours.emerald': 'Smaragd',
  'colours.ruby': 'Robijn',
  'colours.amethyst': 'Amethist',
  'colours.diamond': 'Diamant',
} satisfies TranslationTable;
