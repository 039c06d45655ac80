import type { TranslationTable } from '../../types';

export default {
  'common.add': 'Thêm',
  'common.cancel': 'Hủy',
  'common.undo': 'Hoàn tác',
  'common.today': 'Hôm nay',
  'common.tomorrow': 'Ngày mai',
  'common.calendar': 'Lịch',
  'common.focus': 'Tập trung',
  'common.resolutions': 'Quyết tâm',
  'common.bucketList': 'Danh sách ước mơ',
  'common.statistics': 'Thống kê',
  'common.close': 'Đóng',
  'common.dismiss': 'Bỏ qua',
  'common.somethingWentWrong': 'Đã xảy ra lỗi',
  'common.yourTasksAreSafeOnThis': 'Công việc của bạn vẫn an toàn trên thiết bị này. Lỗi nằm ở màn hình, không phải dữ liệu.',
  'common.ifYouTellUsAboutThis': 'Nếu bạn báo cho chúng tôi, các dòng dưới đây là phần hữu ích.',
  'common.folder': 'Thư mục',
  'common.filter': 'Bộ lọc',
  'common.open': 'Mở',
  'common.min': '{m} phút',
} satisfies TranslationTable;
