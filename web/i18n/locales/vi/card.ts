import type { TranslationTable } from '../../types';

export default {
  'card.hint': 'Một bức hình về điều bạn đã hoàn thành, để giữ hoặc gửi đi.',
  'card.madeWith': 'Tạo bằng Quorvane',
  'card.save': 'Lưu hình',
  'card.saved': 'Đã lưu hình',
  'card.shareButton': 'Chia sẻ',
  'card.failed': 'Không thể tạo hình',
  'card.tasksDone': { other: 'việc đã xong' },
  'card.habitsKept': { other: 'thói quen giữ được' },
  'card.hoursOfFocus': { other: 'giờ tập trung' },
  'card.minutesOfFocus': { other: 'phút tập trung' },
  'card.daysInARow': { other: 'ngày liên tiếp' },
  'card.tasksOnBestDay': { other: 'việc trong ngày tốt nhất' },
  'card.ofTotal': '{done}/{total}',
  'card.myWeek': 'Tuần của tôi',
  'card.myMonth': 'Tháng của tôi',
  'card.percentAhead': '{pct}% · vượt {ahead}',
  'card.percentOnTrack': '{pct}% · đúng tiến độ',
} satisfies TranslationTable;
