import type { TranslationTable } from '../../types';

export default {
  'shares.sharingKeysAreNotReadyYet': 'Les clés de partage ne sont pas encore prêtes. Réessayez dans un instant.',
  'shares.thatListCannotBeShared': 'Cette liste ne peut pas être partagée.',
  'shares.couldNotMoveListIntoShare': 'Impossible de placer la liste dans son partage. Elle reste privée.',
  'shares.thatListIsNotShared': 'Cette liste n’est pas partagée.',
  'shares.aList': 'Une liste',
  'shares.couldNotReadTheSharedLists': 'La réponse du service sur les listes partagées est illisible.',
  'shares.shareKeysCannotBeRead': 'Les clés de partage de ce compte sont illisibles.',
} satisfies TranslationTable;
