import type { TranslationTable } from '../../types';

export default {
  'errorBoundary.reloadQuorvane': 'Recharger Quorvane',
  'errorBoundary.downloadACopyOfMyData': 'Télécharger une copie de mes données',
  'errorBoundary.whatWentWrong': 'Ce qui s’est passé',
  'errorBoundary.stillStuck': 'Toujours bloqué\u00a0?',
  'errorBoundary.pageKeptStopping': 'La page a cessé de fonctionner plusieurs fois de suite.',
} satisfies TranslationTable;
