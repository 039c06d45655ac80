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
  'main.databaseEmpty':
    "I tuoi dati salvati erano vuoti: il loro file di database non conteneva nulla, quindi non c'era niente da caricare. Ciò che c'era accanto è stato conservato nella cartella «damaged-storage» della cartella dati di Quorvane, ed è stato fatto un nuovo inizio.",
  'main.databaseLogMissing':
    'Mancava il registro delle modifiche recenti accanto ai tuoi dati salvati, quindi le ultime modifiche potrebbero essere perse. Una copia dei dati così come trovati è stata conservata nella cartella «damaged-storage» della cartella dati di Quorvane; il resto è caricato.',
  'main.recordsKeptAside': {
    one: '{count} record salvato non è stato letto (senza id o danneggiato) ed è stato escluso. I dati così come trovati sono stati messi da parte; tutto il resto è caricato e salvato.',
    many: '{count} di record salvati non sono stati letti (senza id o danneggiati) e sono stati esclusi. I dati così come trovati sono stati messi da parte; tutto il resto è caricato e salvato.',
    other: '{count} record salvati non sono stati letti (senza id o danneggiati) e sono stati esclusi. I dati così come trovati sono stati messi da parte; tutto il resto è caricato e salvato.',
  },
  'main.recordsNotKept': {
    one: '{count} record salvato non è stato letto e i dati così come trovati non sono stati messi da parte. Non si scrive nulla sopra, quindi le modifiche fatte ora non vengono salvate.',
    many: '{count} di record salvati non sono stati letti e i dati così come trovati non sono stati messi da parte. Non si scrive nulla sopra, quindi le modifiche fatte ora non vengono salvate.',
    other: '{count} record salvati non sono stati letti e i dati così come trovati non sono stati messi da parte. Non si scrive nulla sopra, quindi le modifiche fatte ora non vengono salvate.',
  },
} satisfies TranslationTable;
