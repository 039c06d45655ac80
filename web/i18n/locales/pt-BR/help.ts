import type { TranslationTable } from '../../types';

export default {
  'help.getInTouch': 'Fale conosco',
  'help.quorvaneIsMadeByOnePerson': 'O Quorvane é feito por uma pessoa que lê todas as mensagens.',
  'help.stepByStepGuideToEvery': 'Um guia passo a passo de cada recurso.',
  'help.openGuide': 'Abrir guia',
  'help.gotASuggestion': 'Tem uma sugestão?',
  'help.gotASuggestionSub': 'Envie para {email}; toda ideia é lida.',
  'help.sendAnIdea': 'Enviar uma ideia',
  'help.suggestionSubject': 'Sugestão para o Quorvane ({os}, {appVersion})',
  'help.suggestionBody': 'O que tornaria o Quorvane melhor para você?',
  'help.emailUsHint': 'Dúvidas ou problemas: {email}',
  'help.writeToUs': 'Escreva para nós',
  'help.copyAddress': 'Copiar endereço',
  'help.addressCopied': 'Endereço copiado',
} satisfies TranslationTable;
