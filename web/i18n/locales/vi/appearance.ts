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
} satisfies TranslationTable;
