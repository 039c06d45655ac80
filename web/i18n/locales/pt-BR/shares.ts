import type { TranslationTable } from '../../types';

export default {
  'shares.sharingKeysAreNotReadyYet': 'As chaves de compartilhamento ainda não estão prontas. Tente de novo daqui a pouco.',
  'shares.thatListCannotBeShared': 'Essa lista não pode ser compartilhada.',
  'shares.couldNotMoveListIntoShare': 'Não foi possível mover a lista para o compartilhamento. Ela continua privada.',
  'shares.thatListIsNotShared': 'Essa lista não está compartilhada.',
  'shares.aList': 'Uma lista',
  'shares.couldNotReadTheSharedLists': 'Não foi possível ler a resposta do serviço sobre as listas compartilhadas.',
  'shares.shareKeysCannotBeRead': 'Não foi possível ler as chaves de compartilhamento desta conta.',
} satisfies TranslationTable;
