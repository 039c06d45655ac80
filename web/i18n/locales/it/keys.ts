import type { TranslationTable } from '../../types';

export default {
  'keys.strictModeIsNotOn': 'La modalità rigorosa non è attiva',
  'keys.noRecoveryCode': 'Questo account non ha un codice di recupero',
  'keys.thatWasADifferentAccount': 'Quell’accesso era per un altro account, quindi non è cambiato nulla.',
  'keys.confirmedNowChange': 'Confermato. Ora puoi cambiare l’impostazione di crittografia.',
  'keys.confirmItsYou': 'Conferma che sei tu',
  'keys.confirmBanner': 'Accedi di nuovo con lo stesso account per confermare questa modifica.',
  'keys.confirmItsYouFirst': 'Per cambiarlo, conferma prima che sei tu: accedi di nuovo e poi riprova.',
  'keys.unlockFirst': 'Prima sblocca',
  'keys.noKeyRecord': 'Nessun record della chiave',
  'keys.thatRecoveryCodeIsNotRight': 'Quel codice di recupero non è corretto.',
  'keys.thatPassphraseIsNotRight': 'Quella passphrase non è corretta.',
  'keys.serverKeyDiffers': 'Il servizio offre una chiave diversa da quella ricordata da questo dispositivo. Questo dispositivo continua a usare la propria.',
  'keys.itemsCouldNotBeDecrypted': {
    one: 'Non è stato possibile decifrare {count} elemento. La sincronizzazione lo richiederà.',
    many: 'Non è stato possibile decifrare {count} di elementi. La sincronizzazione li richiederà.',
    other: 'Non è stato possibile decifrare {count} elementi. La sincronizzazione li richiederà.',
  },
  'keys.badKeyReply': 'Il servizio delle chiavi ha inviato una risposta illeggibile.',
  'keys.itemsKeptAside': {
    one: '{count} elemento della sincronizzazione era danneggiato ed è stato escluso; tutto il resto è qui.',
    many: '{count} di elementi della sincronizzazione erano danneggiati e sono stati esclusi; tutto il resto è qui.',
    other: '{count} elementi della sincronizzazione erano danneggiati e sono stati esclusi; tutto il resto è qui.',
  },
} satisfies TranslationTable;
