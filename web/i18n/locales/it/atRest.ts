import type { TranslationTable } from '../../types';

export default {
  'atRest.upgradingTitle': 'Aggiornamento di Quorvane…',
  'atRest.upgradingBody': 'Ora Quorvane conserva le tue attività cifrate anche su questo computer. Succede una volta sola e richiede pochi secondi; Quorvane si riavvia da solo.',
  'atRest.lockedTitle': 'Quorvane non può ancora aprire i tuoi dati',
  'atRest.lockedBody':
    'Le tue attività su questo computer sono cifrate con una chiave conservata nel portachiavi del sistema, e Quorvane non è riuscito a leggerla proprio ora. Non è stato modificato nulla. Se il computer ha chiesto se Quorvane può usare il portachiavi, consentilo e riprova.',
  'atRest.linuxKeyring': 'Su Linux il portachiavi è il tuo keyring (GNOME Keyring, KWallet o KeePassXC): aprilo e sbloccalo, poi scegli Riprova.',
  'atRest.tryAgain': 'Riprova',
  'atRest.keychainWaitTitle': 'In attesa del portachiavi…',
  'atRest.keychainWaitBody':
    'La chiave delle tue attività su questo computer è conservata nel portachiavi del sistema. Se una finestra chiede la password del portachiavi, inseriscila e Quorvane prosegue. Se la annulli, Quorvane non cambia nulla: le tue attività e la loro chiave restano come sono.',
  'atRest.keychainNewTitle': 'Configurazione del portachiavi…',
  'atRest.keychainNewBody':
    'Quorvane conserva nel portachiavi del sistema la chiave che cifra le tue attività su questo computer. Il sistema potrebbe chiederti di scegliere una password per un nuovo portachiavi: scegline una che ricorderai, perché in seguito sblocca il portachiavi. Se annulli, Quorvane funziona senza cifrare la copia di questo computer.',
  'atRest.missingTitle': 'Quorvane non trova la chiave delle tue attività',
  'atRest.missingBody':
    'Le tue attività su questo computer sono cifrate con una chiave conservata nel portachiavi del sistema, e quella chiave non c’è più. Può succedere quando il portachiavi viene reimpostato. Se puoi recuperare il portachiavi, fallo e riprova, oppure ricomincia da capo: Quorvane si aprirà vuoto su questo computer.',
  'atRest.signInTitle': 'Accedi per aprire le tue attività',
  'atRest.missingBodyAccount':
    'Quorvane non riesce ad aprire le tue attività su questo computer in questo momento. Hai un account? Accedi per recuperare la tua chiave e le tue attività torneranno come le avevi lasciate, comprese le modifiche non ancora sincronizzate.',
  'atRest.signIn': 'Accedi',
  'atRest.startFresh': 'Ricomincia da capo',
  'atRest.recoveringTitle': 'Recupero delle tue attività…',
  'atRest.recoveringBody': 'Il tuo account ha aperto la copia precedente di questo computer. Quorvane la sta ripristinando e si ricaricherà da solo.',
  'atRest.settingsTitle': 'Su questo computer',
  'atRest.settingsOn': 'Cifrato',
  'atRest.settingsOff': 'Non cifrato',
  'atRest.settingsOnHint': 'Le tue attività e impostazioni sono salvate cifrate su questo computer, con una chiave conservata nel portachiavi del sistema.',
  'atRest.settingsNoKeychainHint':
    'Non era disponibile alcun portachiavi, quindi le tue attività sono salvate senza cifratura su questo computer. Installa o sblocca un keyring e riavvia Quorvane per cifrarle.',
  'atRest.settingsFailedHint': 'La cifratura delle tue attività su questo computer non è riuscita, quindi per ora restano non cifrate. Quorvane riproverà al prossimo avvio.',
  'atRest.exportNote': 'Le esportazioni non sono cifrate: conserva i file in un luogo sicuro o eliminali quando non ti servono più.',
  'atRest.wrongKeyTitle': 'Le tue attività non si aprono con la chiave del portachiavi',
  'atRest.wrongKeyBody':
    'Il portachiavi contiene una chiave diversa da quella con cui sono state cifrate le tue attività su questo computer. Non è stato eliminato nulla: le tue attività sono messe da parte su questo computer. Rimetti la chiave giusta nel portachiavi e scegli Riprova, e torneranno. Puoi anche continuare senza per ora; restano da parte finché non torna la chiave giusta.',
  'atRest.continueWithout': 'Continua senza',
  'atRest.keepFailedTitle': 'Non è stato modificato nulla',
  'atRest.keepFailedBody':
    'Quorvane non è riuscito a salvare una copia dei tuoi dati precedenti in un file, quindi non ha modificato né eliminato nulla. Forse il disco è pieno: libera un po’ di spazio e riprova.',
  'atRest.keptTitle': 'Messe da parte',
  'atRest.keptHint':
    'Queste copie dei tuoi dati non si aprono con la chiave del portachiavi. Quorvane le conserva e le prova a ogni avvio: tornano appena la chiave che le apre è di nuovo nel portachiavi.',
  'atRest.keptCopy': 'Copia del {date}, {size}',
} satisfies TranslationTable;
