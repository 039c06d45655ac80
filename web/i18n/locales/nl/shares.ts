import type { TranslationTable } from '../../types';

export default {
  'shares.sharingKeysAreNotReadyYet': 'De sleutels om te delen zijn nog niet klaar. Probeer het zo opnieuw.',
  'shares.thatListCannotBeShared': 'Die lijst kan niet gedeeld worden.',
  'shares.couldNotMoveListIntoShare': 'De lijst kon niet naar de deling worden verplaatst. Hij blijft privé.',
  'shares.thatListIsNotShared': 'Die lijst wordt niet gedeeld.',
  'shares.aList': 'Een lijst',
  'shares.couldNotReadTheSharedLists': 'Het antwoord van de dienst over gedeelde lijsten kon niet worden gelezen.',
  'shares.shareKeysCannotBeRead': 'De deelsleutels van dit account konden niet worden gelezen.',
} satisfies TranslationTable;
