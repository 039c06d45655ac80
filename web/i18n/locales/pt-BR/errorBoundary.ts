import type { TranslationTable } from '../../types';

export default {
  'errorBoundary.reloadQuorvane': 'Recarregar o Quorvane',
  'errorBoundary.downloadACopyOfMyData': 'Baixar uma cópia dos meus dados',
  'errorBoundary.whatWentWrong': 'O que deu errado',
  'errorBoundary.stillStuck': 'Ainda com problemas?',
  'errorBoundary.pageKeptStopping': 'A página parou de funcionar várias vezes seguidas.',
} satisfies TranslationTable;
