import type { TranslationTable } from '../../types';

export default {
  'done.title': 'Tutto fatto per oggi',
  'done.line': { one: '{count} attività spuntata', many: '{count} di attività spuntate', other: '{count} attività spuntate' },
  'done.newPicture': 'Nuova immagine per aver raggiunto il livello {level}',
  'done.share': 'Condividi',
  'done.dialogTitle': 'Oggi, fatto',
  'done.savePicture': 'Salva immagine',
  'done.saved': 'Immagine salvata',
  'done.couldNotMake': 'Impossibile creare l’immagine',
} satisfies TranslationTable;
