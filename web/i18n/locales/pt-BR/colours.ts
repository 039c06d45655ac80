import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': 'Cobalto',
  'colours.violet': 'Violeta',
  'colours.forest': 'Floresta',
  'colours.rose': 'Rosa',
  'colours.plum': 'Ameixa',
  'colours.ember': 'Brasa',
  'colours.slate': 'Ardósia',
  'colours.crimson': 'Carmesim',
  'colours.midnight': 'Meia-noite',
  'colours.bronze': 'Bronze',
  'colours.silver': 'Prata',
  'colours.platinum': 'Platina',
  'colours.sapphire': 'Safira',
  'colours.emerald': 'Esmeralda',
  'colours.ruby': 'Rubi',
  'colours.amethyst': 'Ametista',
  'colours.diamond': 'Diamante',
} satisfies TranslationTable;
