import type { TranslationTable } from '../../types';

export default {
  'deadlinePace.notStarted': 'Chưa bắt đầu',
  'deadlinePace.onCourse': 'Đúng tiến độ',
  'deadlinePace.late': 'Với tốc độ này sẽ {late} · cần {rate}',
  'deadlinePace.lateBy': { other: 'trễ {count} ngày' },
  'deadlinePace.perDay': { other: '{count} mỗi ngày' },
  'deadlinePace.perDayUnit': '{amount} mỗi ngày',
  'deadlinePace.risk': 'Với tốc độ này, “{title}” sẽ {late}',
  'deadlinePace.daysLeft': { other: 'Còn {count} ngày' },
  'deadlinePace.movedPast': 'Giờ được lên kế hoạch sau hạn chót ({deadline})',
  'deadlinePace.movedPastMany': { other: '{count} công việc giờ được lên kế hoạch sau hạn chót' },
} satisfies TranslationTable;
