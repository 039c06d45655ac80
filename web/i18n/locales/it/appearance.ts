import type { TranslationTable } from '../../types';

export default {
  'appearance.system': 'Sistema',
  'appearance.light': 'Chiaro',
  'appearance.dark': 'Scuro',
  'appearance.trueBlack': 'Nero puro',
  'appearance.trueBlackHint': 'In modalità scura, uno sfondo nero puro: meglio per gli schermi OLED.',
  'appearance.customColour': 'Colore personalizzato',
  'appearance.customColourHint': 'Qualsiasi colore; le tonalità più chiare e più scure derivano da esso.',
  'appearance.pickAColour': 'Scegli un colore',
  'appearance.whichSideTheTickSitsOn': 'Da che lato dell’attività si trova la casella.',
  'appearance.seasonal': 'Effetti stagionali',
  'appearance.snowAgain': 'Fai nevicare di nuovo',
  'appearance.fireworksAgain': 'Di nuovo i fuochi d’artificio',
  'appearance.seasonalHint': 'Neve a dicembre e fuochi d’artificio a Capodanno.',
  'appearance.snowNote': 'Neve fino al {date} · puoi disattivarla in Impostazioni → Aspetto',
  'appearance.fireworksNote': 'Fuochi d’artificio fino al {date} · puoi disattivarli in Impostazioni → Aspetto',
} satisfies TranslationTable;
