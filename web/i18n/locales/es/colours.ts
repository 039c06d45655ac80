import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': 'Cobalto',
  'colours.violet': 'Violeta',
  'colours.forest': 'Bosque',
  'colours.rose': 'Rosa',
  'colours.plum': 'Ciruela',
  'colours.ember': 'Brasa',
  'colours.slate': 'Pizarra',
  'colours.crimson': 'Carmesí',
  'colours.midnight': 'Medianoche',
  'colours.bronze': 'Bronce',
  'colours.silver': 'Plata',
  'colours.platinum': 'Platino',
  'colours.sapphire': 'Zafiro',
  'colours.emerald': 'Esmeralda',
  'colours.ruby': 'Rubí',
  'colours.amethyst': 'Amatista',
  'colours.diamond': 'Diamante',
} satisfies TranslationTable;
