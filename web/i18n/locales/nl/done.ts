import type { TranslationTable } from '../../types';

export default {
  'done.title': 'Alles klaar voor vandaag',
  'done.line': { one: '{count} taak afgevinkt', other: '{count} taken afgevinkt' },
  'done.newPicture': 'Nieuwe afbeelding voor het bereiken van niveau {level}',
  'done.share': 'Delen',
  'done.dialogTitle': 'Vandaag, klaar',
  'done.savePicture': 'Afbeelding opslaan',
  'done.saved': 'Afbeelding opgeslagen',
  'done.couldNotMake': 'De afbeelding kon niet worden gemaakt',
} satisfies TranslationTable;
