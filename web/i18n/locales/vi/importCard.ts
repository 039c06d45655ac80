import type { TranslationTable } from '../../types';

export default {
  'importCard.title': 'Bạn chuyển từ ứng dụng khác sang?',
  'importCard.body': 'Mang công việc theo: Quorvane đọc các tệp mà trình quản lý công việc khác xuất ra, hoặc một danh sách bạn dán vào.',
  'importCard.import': 'Nhập',
  'importCard.dismiss': 'Không hiển thị lại',
} satisfies TranslationTable;
