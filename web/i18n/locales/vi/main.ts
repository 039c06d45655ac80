import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': 'Đã đăng nhập',
  'main.signInFailed': 'Đăng nhập thất bại ({authError})',
  'main.cannotSave': 'Hiện không thể lưu các thay đổi của bạn. Hãy để Quorvane mở: ứng dụng sẽ tiếp tục thử.',
  'main.workAtRisk': 'Việc lưu liên tục thất bại nên các thay đổi từ đó có thể bị mất. Hãy tải xuống một bản sao dữ liệu để giữ chúng; Quorvane vẫn tiếp tục thử.',
  'main.closeUnsaved': 'Các thay đổi mới nhất của bạn chưa được lưu. Vẫn đóng Quorvane và mất chúng?',
  'main.dataKeptAside': 'Không đọc được một phần dữ liệu đã lưu. Dữ liệu đó đã được cất riêng, và các thay đổi của bạn vẫn được lưu.',
  'main.dataNotSaved': 'Không mở được dữ liệu đã lưu. Không có gì được ghi đè lên, nên các thay đổi lúc này sẽ không được lưu.',
  'main.databaseKeptAside':
    'Không mở được dữ liệu đã lưu. Dữ liệu được giữ nguyên trong thư mục “damaged-storage” của thư mục dữ liệu Quorvane, và ứng dụng đã bắt đầu lại: các thay đổi của bạn được lưu.',
} satisfies TranslationTable;
