import type { TranslationTable } from '../../types';

export default {
  'shares.sharingKeysAreNotReadyYet': 'Le chiavi di condivisione non sono ancora pronte. Riprova tra poco.',
  'shares.thatListCannotBeShared': 'Questa lista non può essere condivisa.',
  'shares.couldNotMoveListIntoShare': 'Impossibile spostare la lista nella condivisione. Resta privata.',
  'shares.thatListIsNotShared': 'Questa lista non è condivisa.',
  'shares.aList': 'Una lista',
  'shares.couldNotReadTheSharedLists': 'Non è stato possibile leggere la risposta del servizio sulle liste condivise.',
  'shares.shareKeysCannotBeRead': 'Non è stato possibile leggere le chiavi di condivisione di questo account.',
} satisfies TranslationTable;
