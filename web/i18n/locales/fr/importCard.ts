import type { TranslationTable } from '../../types';

export default {
  'importCard.title': 'Vous venez d’une autre app ?',
  'importCard.body': 'Apportez vos tâches : Quorvane lit les fichiers qu’exportent les autres gestionnaires de tâches, ou une liste que vous collez.',
  'importCard.import': 'Importer',
  'importCard.dismiss': 'Ne plus afficher',
} satisfies TranslationTable;
