import type { TranslationTable } from '../../types';

export default {
  'inbox.title': 'Thêm việc qua e-mail',
  'inbox.summary': 'Chuyển tiếp thư đến địa chỉ riêng của bạn và nó thành một việc trên các thiết bị. Thư được niêm phong bằng khóa của bạn ngay khi đến.',
  'inbox.turnOn': 'Bật',
  'inbox.offHint': 'Bạn nhận một địa chỉ riêng; chỉ thiết bị của bạn đọc được những gì gửi đến đó.',
  'inbox.needsKeys': 'Hãy mở khóa mã hóa trên thiết bị này trước.',
  'inbox.turnOnTitle': 'Bật hộp thư e-mail?',
  'inbox.turnOnConfirm': 'Thư gửi đến địa chỉ của bạn được niêm phong và chờ trên dịch vụ cho đến khi một thiết bị của bạn biến nó thành việc.',
  'inbox.copy': 'Sao chép',
  'inbox.copied': 'Đã sao chép',
  'inbox.landsIn': 'Việc được đưa vào',
  'inbox.inboxList': 'Hộp thư đến',
  'inbox.howItWorks':
    'Tiêu đề thành việc và được đọc như chữ bạn gõ, nên ngày, thẻ và danh sách đều dùng được. Nội dung thư vào phần ghi chú. Tối đa {perTask} tệp đính kèm, mỗi tệp {size}, {perDay} thư mỗi ngày.',
  'inbox.privacy': 'Dịch vụ không đọc được thư của bạn: thư được niêm phong bằng khóa của bạn khi đến. Thư không thiết bị nào nhận sẽ bị xóa sau {days} ngày.',
  'inbox.regenerate': 'Địa chỉ mới',
  'inbox.regenerateConfirm': 'Tạo địa chỉ mới? Địa chỉ cũ sẽ ngừng hoạt động ngay.',
  'inbox.turnOff': 'Tắt',
  'inbox.turnOffConfirm': 'Tắt hộp thư e-mail? Thư gửi đến địa chỉ sẽ không còn đến nữa.',
  'inbox.turnOffConfirmPending': { other: 'Tắt hộp thư e-mail? {n} thư đang chờ sẽ bị mất.' },
  'inbox.failed': 'Không thành công. Hãy thử lại sau.',
  'inbox.noSubject': '(không có tiêu đề)',
  'inbox.fromLine': 'Từ: {from}',
  'inbox.taskAddedFromEmail': 'Đã thêm việc từ e-mail: {title}',
  'inbox.open': 'Mở',
  'inbox.address': 'Địa chỉ hộp thư của bạn',
} satisfies TranslationTable;
