import type { TranslationTable } from '../../types';

export default {
  'api.networkError': 'Errore di rete',
  'api.notSignedIn': 'Accesso non effettuato',
  'api.signInFirst': 'Accedi prima',
  'api.timedOut': 'Nessuna risposta è arrivata in tempo, quindi non è stato possibile recuperarla. Riprova.',
  'api.tooLarge': 'La risposta era più grande di quanto il programma legga, quindi non è stato possibile recuperarla.',
} satisfies TranslationTable;
