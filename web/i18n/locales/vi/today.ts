import type { TranslationTable } from '../../types';

export default {
  'today.stillPlanned': 'còn lại theo kế hoạch',
  'today.doneBy': ' · xong lúc {finish}',
  'today.estimated': { other: '{estimated}/{count} công việc đang mở hôm nay có ước tính' },
  'today.focusedToday': 'Hôm nay tập trung {minutes}',
  'today.week': 'Tuần {week}',
  'today.dismissWeek': 'Ẩn số tuần',
  'today.deadlinesSoon': 'Hạn chót sắp tới',
  'today.hideUntilTomorrow': 'Ẩn đến ngày mai',
  'today.hiddenForToday': 'Đã ẩn cho hôm nay. Các hạn chót sẽ lại hiện ở đây vào ngày mai.',
  'today.plannedAfter': 'Lên kế hoạch sau hạn chót',
  'today.untitled': 'Không có tiêu đề',
  'today.skipped': 'Đã bỏ qua {name} hôm nay',
  'today.tickHabit': 'Đánh dấu {name}',
} satisfies TranslationTable;
