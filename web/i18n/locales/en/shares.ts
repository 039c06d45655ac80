import type { TranslationTable } from '../../types';

export default {
  'shares.sharingKeysAreNotReadyYet': 'Sharing keys are not ready yet. Try again in a moment.',
  'shares.thatListCannotBeShared': 'That list cannot be shared.',
  'shares.couldNotMoveListIntoShare': 'Could not move the list into its share. It stays private.',
  'shares.thatListIsNotShared': 'That list is not shared.',
  'shares.aList': 'A list',
  'shares.couldNotReadTheSharedLists': 'The service’s answer about shared lists could not be read.',
  'shares.shareKeysCannotBeRead': 'This account’s sharing keys could not be read.',
} satisfies TranslationTable;
