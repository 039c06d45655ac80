import type { TranslationTable } from '../../types';

export default {
  'appearance.system': 'Hệ thống',
  'appearance.light': 'Sáng',
  'appearance.dark': 'Tối',
  'appearance.trueBlack': 'Đen tuyệt đối',
  'appearance.trueBlackHint': 'Ở chế độ tối, nền đen tuyệt đối: dịu hơn cho màn hình OLED.',
  'appearance.customColour': 'Màu tùy chỉnh',
  'appearance.customColourHint': 'Bất kỳ màu nào bạn thích; sắc sáng và tối được tạo từ màu đó.',
  'appearance.pickAColour': 'Chọn màu',
  'appearance.whichSideTheTickSitsOn': 'Ô đánh dấu nằm ở bên nào của việc.',
  'appearance.seasonal': 'Hiệu ứng theo mùa',
  'appearance.snowAgain': 'Cho tuyết rơi lại',
  'appearance.fireworksAgain': 'Bắn pháo hoa lại',
  'appearance.seasonalHint': 'Tuyết vào tháng 12 và pháo hoa dịp năm mới.',
  'appearance.snowNote': 'Tuyết đến {date} · bạn có thể tắt trong Cài đặt → Giao diện',
  'appearance.fireworksNote': 'Pháo hoa đến {date} · bạn có thể tắt trong Cài đặt → Giao diện',
} satisfies TranslationTable;
