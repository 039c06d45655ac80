import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': 'Cobalto',
  'colours.violet': 'Viola',
  'colours.forest': 'Foresta',
  'colours.rose': 'Rosa',
  'colours.plum': 'Prugna',
  'colours.ember': 'Brace',
  'colours.slate': 'Ardesia',
  'colours.crimson': 'Cremisi',
  'colours.midnight': 'Mezzanotte',
  'colours.bronze': 'Bronzo',
  'colours.silver': 'Argento',
  'colours.platinum': 'Platino',
  'colours.sapphire': 'Zaffiro',
  'colours.emerald': 'Smeraldo',
  'colours.ruby': 'Rubino',
  'colours.amethyst': 'Ametista',
  'colours.diamond': 'Diamante',
} satisfies TranslationTable;
