import type { TranslationTable } from '../../types';

export default {
  'later.choice.tomorrow': 'Ngày mai',
  'later.choice.nextWeek': 'Tuần sau',
  'later.choice.threeWeeks': 'Ba tuần nữa',
  'later.choice.nextMonth': 'Tháng sau',
  'later.choice.someday': 'Một ngày nào đó',
  'later.someday': 'Một ngày nào đó',
  'later.from': 'Từ {date}',
  'later.toastSomeday': 'Đã chuyển sang “Một ngày nào đó”',
  'later.toastBackOn': 'Quay lại vào {date}',
  'later.toastBackOnList': 'Đã quay lại danh sách của bạn',
  'later.empty': 'Chưa có gì cho “Một ngày nào đó”. Công việc bạn để sau sẽ chờ ở đây.',
} satisfies TranslationTable;
