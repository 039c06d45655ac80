import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': 'Questo link di accesso non è stato avviato su questo dispositivo. Ricomincia da qui.',
  'auth.couldNotReadThatImage': 'Impossibile leggere quell’immagine',
  'auth.changePhoto': 'Cambia foto',
  'auth.signInOffline':
    'Impossibile raggiungere il servizio di accesso: questo computer sembra offline. Controlla la connessione e riprova; nel frattempo tutto continua a funzionare su questo dispositivo.',
} satisfies TranslationTable;
