import type { TranslationTable } from '../../types';

export default {
  'shares.sharingKeysAreNotReadyYet': '공유 키가 아직 준비되지 않았습니다. 잠시 후 다시 시도하세요.',
  'shares.thatListCannotBeShared': '이 목록은 공유할 수 없습니다.',
  'shares.couldNotMoveListIntoShare': '목록을 공유로 옮기지 못했습니다. 목록은 비공개로 남습니다.',
  'shares.thatListIsNotShared': '이 목록은 공유되어 있지 않습니다.',
  'shares.aList': '목록',
  'shares.couldNotReadTheSharedLists': '공유 목록에 대한 서비스 응답을 읽을 수 없습니다.',
  'shares.shareKeysCannotBeRead': '이 계정의 공유 키를 읽을 수 없습니다.',
} satisfies TranslationTable;
