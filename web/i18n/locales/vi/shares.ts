import type { TranslationTable } from '../../types';

export default {
  'shares.sharingKeysAreNotReadyYet': 'Khóa chia sẻ chưa sẵn sàng. Hãy thử lại sau giây lát.',
  'shares.thatListCannotBeShared': 'Không thể chia sẻ danh sách này.',
  'shares.couldNotMoveListIntoShare': 'Không thể chuyển danh sách vào mục chia sẻ. Danh sách vẫn riêng tư.',
  'shares.thatListIsNotShared': 'Danh sách này chưa được chia sẻ.',
  'shares.aList': 'Một danh sách',
  'shares.couldNotReadTheSharedLists': 'Không đọc được phản hồi của dịch vụ về các danh sách chia sẻ.',
  'shares.shareKeysCannotBeRead': 'Không đọc được khóa chia sẻ của tài khoản này.',
} satisfies TranslationTable;
