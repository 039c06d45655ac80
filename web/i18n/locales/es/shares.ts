import type { TranslationTable } from '../../types';

export default {
  'shares.sharingKeysAreNotReadyYet': 'Las claves para compartir aún no están listas. Inténtalo de nuevo en un momento.',
  'shares.thatListCannotBeShared': 'Esa lista no se puede compartir.',
  'shares.couldNotMoveListIntoShare': 'No se pudo mover la lista a su espacio compartido. Sigue siendo privada.',
  'shares.thatListIsNotShared': 'Esa lista no está compartida.',
  'shares.aList': 'Una lista',
  'shares.couldNotReadTheSharedLists': 'No se pudo leer la respuesta del servicio sobre las listas compartidas.',
  'shares.shareKeysCannotBeRead': 'No se pudieron leer las claves para compartir de esta cuenta.',
} satisfies TranslationTable;
