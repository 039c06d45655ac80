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
  'appearance.seasonal': 'Efectos de temporada',
  'appearance.snowAgain': 'Que vuelva a nevar',
  'appearance.fireworksAgain': 'Fuegos artificiales otra vez',
  'appearance.seasonalHint': 'Nieve en diciembre y fuegos artificiales en Año Nuevo.',
  'appearance.snowNote': 'Nieve hasta el {date} · puedes desactivarla en Ajustes → Apariencia',
  'appearance.fireworksNote': 'Fuegos artificiales hasta el {date} · puedes desactivarlos en Ajustes → Apariencia',
} satisfies TranslationTable;
