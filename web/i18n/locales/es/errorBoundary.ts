import type { TranslationTable } from '../../types';

export default {
  'errorBoundary.reloadQuorvane': 'Recargar Quorvane',
  'errorBoundary.downloadACopyOfMyData': 'Descargar una copia de mis datos',
  'errorBoundary.whatWentWrong': 'Qué ha fallado',
  'errorBoundary.stillStuck': '¿Sigues atascado?',
  'errorBoundary.pageKeptStopping': 'La página dejó de funcionar varias veces seguidas.',
} satisfies TranslationTable;
