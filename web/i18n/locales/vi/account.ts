import type { TranslationTable } from '../../types';

export default {
  'account.absolutelySure': 'Bạn hoàn toàn chắc chắn?',
  'account.absolutelySureBody': 'Mọi công việc, danh sách và cài đặt lưu trong tài khoản sẽ bị xóa vĩnh viễn trên mọi thiết bị.',
  'account.deleteTypeTitle': 'Kiểm tra lần cuối',
  'account.deleteTypeBody': 'Nhập {word} để xóa tài khoản của bạn.',
  'account.deleteTypeWord': 'DELETE',
  'account.deleteMyAccount': 'Xóa tài khoản của tôi',
  'account.deleteAccount': 'Xóa tài khoản',
  'account.signInIntro': 'Đăng nhập để đồng bộ công việc giữa các thiết bị. Không có tài khoản, mọi thứ vẫn ở trên máy tính này.',
  'account.orEmail': 'hoặc bằng email',
  'account.syncErrorWith': 'Lỗi đồng bộ: {error}',
  'account.signedOut': 'Đã đăng xuất',
} satisfies TranslationTable;
