import type { TranslationTable } from '../../types';

export default {
  'appearance.system': 'Sistema',
  'appearance.light': 'Claro',
  'appearance.dark': 'Oscuro',
  'appearance.trueBlack': 'Negro puro',
  'appearance.trueBlackHint': 'En modo oscuro, un fondo negro puro: mejor para pantallas OLED.',
  'appearance.customColour': 'Color personalizado',
  'appearance.customColourHint': 'El color que quieras; los tonos claros y oscuros se derivan de él.',
  'appearance.pickAColour': 'Elegir un color',
  'appearance.whichSideTheTickSitsOn': 'En qué lado de la tarea va la casilla.',
} satisfies TranslationTable;
