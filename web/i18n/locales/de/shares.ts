import type { TranslationTable } from '../../types';

export default {
  'shares.sharingKeysAreNotReadyYet': 'Die Schlüssel zum Teilen sind noch nicht bereit. Versuche es gleich noch einmal.',
  'shares.thatListCannotBeShared': 'Diese Liste kann nicht geteilt werden.',
  'shares.couldNotMoveListIntoShare': 'Die Liste konnte nicht in die Freigabe verschoben werden. Sie bleibt privat.',
  'shares.thatListIsNotShared': 'Diese Liste ist nicht geteilt.',
  'shares.aList': 'Eine Liste',
  'shares.couldNotReadTheSharedLists': 'Die Antwort des Dienstes zu geteilten Listen war nicht lesbar.',
  'shares.shareKeysCannotBeRead': 'Die Schlüssel zum Teilen dieses Kontos sind nicht lesbar.',
} satisfies TranslationTable;
