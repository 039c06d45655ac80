import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': 'Accesso effettuato',
  'main.signInFailed': 'Accesso non riuscito ({authError})',
  'main.cannotSave': 'Al momento non è possibile salvare le modifiche. Lascia Quorvane aperto: continua a provare.',
  'main.workAtRisk':
    'Il salvataggio continua a non riuscire, quindi le modifiche fatte da allora potrebbero andare perse. Scarica una copia dei tuoi dati per conservarle; Quorvane continua a provare.',
  'main.closeUnsaved': 'Le ultime modifiche non sono ancora salvate. Chiudere comunque Quorvane e perderle?',
  'main.dataKeptAside': 'Alcuni dati salvati non sono leggibili. Sono stati messi da parte e le modifiche vengono salvate.',
  'main.dataNotSaved': 'Non è stato possibile aprire i dati salvati. Non viene sovrascritto nulla, quindi le modifiche fatte ora non vengono salvate.',
  'main.databaseKeptAside':
    'Non è stato possibile aprire i dati salvati. Sono conservati intatti nella cartella «damaged-storage» della cartella dati di Quorvane ed è stato fatto un nuovo inizio: le modifiche vengono salvate.',
} satisfies TranslationTable;
