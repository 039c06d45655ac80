import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': 'Lặp lại tính từ ngày',
  'taskDetail.repeatsFromDateWithDeadline': 'Lặp lại tính từ ngày; hạn chót dịch theo',
  'taskDetail.repeatsFromDeadline': 'Lặp lại tính từ hạn chót',
  'taskDetail.repeatNeedsADateToStart': 'Thêm ngày hoặc hạn chót để biết lặp lại bắt đầu từ đâu',
  'taskDetail.keepAtSide': 'Giữ chi tiết ở bên cạnh',
  'taskDetail.focus': 'Tập trung',
  'taskDetail.sessionsHint': 'Dành sẵn những khoảng thời gian để làm việc này.',
  'taskDetail.estimateWord': 'ước tính',
  'taskDetail.progressReachingTargetTicksOff': 'Cộng dần tiến độ khi làm; đạt mục tiêu thì công việc được đánh dấu xong.',
  'taskDetail.eachTickAdds': 'Mỗi lần đánh dấu cộng',
  'taskDetail.onTheList': '{unit} trên danh sách',
  'taskDetail.addAmount': 'Thêm một lượng',
} satisfies TranslationTable;
