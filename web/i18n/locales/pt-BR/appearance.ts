import type { TranslationTable } from '../../types';

export default {
  'appearance.system': 'Sistema',
  'appearance.light': 'Claro',
  'appearance.dark': 'Escuro',
  'appearance.trueBlack': 'Preto puro',
  'appearance.trueBlackHint': 'No modo escuro, um fundo preto puro: melhor para telas OLED.',
  'appearance.customColour': 'Cor personalizada',
  'appearance.customColourHint': 'Qualquer cor que quiser; os tons claros e escuros derivam dela.',
  'appearance.pickAColour': 'Escolher uma cor',
  'appearance.whichSideTheTickSitsOn': 'De que lado da tarefa fica a caixa de seleção.',
  'appearance.seasonal': 'Efeitos sazonais',
  'appearance.snowAgain': 'Fazer nevar de novo',
  'appearance.fireworksAgain': 'Fogos de artifício de novo',
  'appearance.seasonalHint': 'Neve em dezembro e fogos de artifício no Ano-Novo.',
  'appearance.snowNote': 'Neve até {date} · você pode desligar em Configurações → Aparência',
  'appearance.fireworksNote': 'Fogos de artifício até {date} · você pode desligar em Configurações → Aparência',
} satisfies TranslationTable;
