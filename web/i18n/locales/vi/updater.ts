import type { TranslationTable } from '../../types';

export default {
  'updater.quorvaneIsAvailable': 'Đã có Quorvane {version}',
  'updater.updateAndRestart': 'Cập nhật và khởi động lại',
  'updater.downloadingUpdate': 'Đang tải bản cập nhật…',
  'updater.updateFailed': 'Cập nhật thất bại: {message}',
  'updater.youreOn': 'Bạn đang dùng Quorvane {version}',
  'updater.checkForUpdates': 'Kiểm tra cập nhật',
  'updater.managedInstall': 'Trình quản lý gói của hệ thống sẽ giữ Quorvane luôn được cập nhật (ví dụ: yay -Syu trên Arch).',
  'updater.microsoftStore': 'Microsoft Store sẽ giữ Quorvane luôn được cập nhật.',
  'updater.checking': 'Đang kiểm tra…',
  'updater.upToDate': 'Bạn đang dùng phiên bản mới nhất.',
  'updater.couldNotCheck': 'Không thể kiểm tra cập nhật: {message}',
  'updater.updateAvailable': 'Có bản cập nhật mới',
  'updater.automaticNote':
    'Quorvane cũng tự kiểm tra khi mở và vài giờ một lần, và hiển thị chấm đỏ ở Cài đặt khi có phiên bản mới. Việc cập nhật giữ nguyên mọi công việc và cài đặt của bạn, nên không cần tải lại trình cài đặt.',
} satisfies TranslationTable;
