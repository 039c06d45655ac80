import type { TranslationTable } from '../../types';

export default {
  'quickAddAnywhere.menu': 'Thêm việc…',
  'quickAddAnywhere.footer': 'Enter để thêm, Esc để đóng',
  'quickAddAnywhere.group': 'Bàn phím',
  'quickAddAnywhere.setting': 'Thêm việc từ bất kỳ đâu',
  'quickAddAnywhere.hint': 'Nhấn {keys} trong bất kỳ ứng dụng nào để thêm việc mà không cần mở Quorvane.',
  'quickAddAnywhere.wayland': 'Wayland không cho ứng dụng dùng phím tắt toàn cục. Hãy thêm một phím tắt trong cài đặt bàn phím của máy để chạy lệnh này:',
  'quickAddAnywhere.keys': 'Phím tắt',
  'quickAddAnywhere.recording': 'Nhấn tổ hợp phím mới…',
  'quickAddAnywhere.change': 'Đổi',
  'quickAddAnywhere.useDefault': 'Dùng {keys}',
  'quickAddAnywhere.recordingHintPc': 'Nhấn tổ hợp phím bạn muốn, ví dụ Ctrl+Alt+N. Esc để hủy.',
  'quickAddAnywhere.reserved': '{keys} thuộc về hệ thống. Hãy chọn phím khác.',
  'quickAddAnywhere.needsModifierPc': 'Dùng hai phím bổ trợ cùng một phím, ví dụ Ctrl+Alt+N, hoặc Ctrl với Space.',
  'quickAddAnywhere.unsupported': 'Phím đó không dùng được trong phím tắt. Hãy thử một chữ cái, chữ số hoặc Space.',
  'quickAddAnywhere.taken': '{keys} đã được ứng dụng khác dùng. Hãy chọn phím khác.',
  'quickAddAnywhere.systemMac': 'Hệ thống không cho phép phím tắt này. Hãy chọn phím khác.',
  'quickAddAnywhere.failed': 'Quorvane không thể dùng {keys} làm phím tắt. Hãy chọn phím khác.',
  'quickAddAnywhere.command': 'Lệnh mở thêm nhanh',
  'quickAddAnywhere.copy': 'Sao chép',
  'quickAddAnywhere.copied': 'Đã sao chép',
} satisfies TranslationTable;
