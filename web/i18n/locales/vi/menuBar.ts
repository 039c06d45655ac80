import type { TranslationTable } from '../../types';

export default {
  'menuBar.open': 'Mở Quorvane',
  'menuBar.quit': 'Thoát Quorvane',
  'menuBar.tooltipNone': 'Quorvane: hôm nay không còn việc',
  'menuBar.tooltip': { other: 'Quorvane: hôm nay còn {count} việc' },
  'menuBar.addPlaceholder': 'Thêm việc cho hôm nay',
  'menuBar.stillRunningTitle': 'Quorvane vẫn đang chạy',
  'menuBar.stillRunningLinux': 'Ứng dụng nằm ở khay hệ thống nên lời nhắc vẫn reo. Để thoát, mở menu của biểu tượng và chọn “Thoát Quorvane”.',
  'menuBar.settingTray': 'Giữ Quorvane ở khay hệ thống',
  'menuBar.hintLinux': 'Việc và thói quen hôm nay chỉ cách một cú nhấp, và lời nhắc vẫn reo sau khi bạn đóng cửa sổ.',
} satisfies TranslationTable;
