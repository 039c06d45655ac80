import type { TranslationTable } from '../../types';

export default {
  'done.title': 'Tout est fait pour aujourd’hui',
  'done.line': { one: '{count} tâche cochée', many: '{count} de tâches cochées', other: '{count} tâches cochées' },
  'done.newPicture': 'Nouvelle image pour le niveau {level} atteint',
  'done.share': 'Partager',
  'done.dialogTitle': 'Aujourd’hui, c’est fait',
  'done.savePicture': 'Enregistrer l’image',
  'done.saved': 'Image enregistrée',
  'done.couldNotMake': 'Impossible de créer l’image',
} satisfies TranslationTable;
