import type { TranslationTable } from '../../types';

export default {
  'settings.language': 'Ngôn ngữ',
  'settings.languageAutomatic': 'Tự động ({language})',
  'settings.languageHint': 'Theo ngôn ngữ của thiết bị này trừ khi bạn chọn một ngôn ngữ ở đây. Chỉ thay đổi trên thiết bị này.',
  'settings.updates': 'Cập nhật',
  'settings.codeSent': 'Chúng tôi đã gửi mã sáu chữ số đến {email}. Mã hết hạn sau 10 phút.',
  'settings.deleteYourAccount': 'Xóa tài khoản của bạn?',
  'settings.deleteYourAccountBody': 'Tài khoản và mọi thứ được đồng bộ với nó sẽ bị xóa.',
  'settings.yesDeleteEverything': 'Có, xóa tất cả',
  'settings.signOut': 'Đăng xuất?',
  'settings.yourTasksStayOnThisDevice': 'Công việc vẫn ở trên thiết bị này.',
  'settings.signInToSeeHowYour': 'Đăng nhập để xem công việc của bạn được mã hóa thế nào.',
  'settings.settingsSections': 'Các mục cài đặt',
  'settings.closeSettings': 'Đóng cài đặt',
} satisfies TranslationTable;
