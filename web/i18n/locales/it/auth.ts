import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': 'Questo link di accesso non è stato avviato su questo dispositivo. Ricomincia da qui.',
  'auth.couldNotReadThatImage': 'Impossibile leggere quell’immagine',
  'auth.changePhoto': 'Cambia foto',
} satisfies TranslationTable;
