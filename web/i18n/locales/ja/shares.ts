import type { TranslationTable } from '../../types';

export default {
  'shares.sharingKeysAreNotReadyYet': '共有用の鍵がまだ準備できていません。少し待ってからもう一度お試しください。',
  'shares.thatListCannotBeShared': 'このリストは共有できません。',
  'shares.couldNotMoveListIntoShare': 'リストを共有に移せませんでした。リストは非公開のままです。',
  'shares.thatListIsNotShared': 'このリストは共有されていません。',
  'shares.aList': 'リスト',
  'shares.couldNotReadTheSharedLists': '共有リストについてのサービスの応答を読み取れませんでした。',
  'shares.shareKeysCannotBeRead': 'このアカウントの共有用の鍵を読み取れませんでした。',
} satisfies TranslationTable;
