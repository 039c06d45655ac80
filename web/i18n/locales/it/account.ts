import type { TranslationTable } from '../../types';

export default {
  'account.absolutelySure': 'Sicuro al cento per cento?',
  'account.absolutelySureBody': 'Tutte le attività, gli elenchi e le impostazioni del tuo account verranno eliminati per sempre, su ogni dispositivo.',
  'account.deleteTypeTitle': 'Un ultimo controllo',
  'account.deleteTypeBody': 'Digita {word} per eliminare il tuo account.',
  'account.deleteTypeWord': 'ELIMINA',
  'account.deleteMyAccount': 'Elimina il mio account',
  'account.deleteAccount': 'Elimina account',
  'account.signInIntro': 'Accedi per sincronizzare le attività tra i dispositivi. Senza account tutto resta su questo computer.',
  'account.orEmail': 'oppure con e-mail',
  'account.syncErrorWith': 'Errore di sincronizzazione: {error}',
  'account.signedOut': 'Disconnesso',
} satisfies TranslationTable;
