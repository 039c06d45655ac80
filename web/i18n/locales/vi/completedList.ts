import type { TranslationTable } from '../../types';

export default {
  'completedList.toolbar': 'Lọc công việc đã hoàn thành',
  'completedList.range': 'Khoảng thời gian',
  'completedList.list': 'Danh sách',
  'completedList.anyList': 'Mọi danh sách',
  'completedList.tag': 'Thẻ',
  'completedList.anyTag': 'Mọi thẻ',
  'completedList.search': 'Tìm trong việc đã xong',
  'completedList.clearSearch': 'Xóa tìm kiếm',
  'completedList.sort': 'Sắp xếp',
  'completedList.sortNewest': 'Mới nhất trước',
  'completedList.sortOldest': 'Cũ nhất trước',
  'completedList.sortTitle': 'Tiêu đề',
  'completedList.sortList': 'Danh sách',
  'completedList.sortPriority': 'Ưu tiên',
  'completedList.reset': 'Đặt lại',
  'completedList.done': 'Đã xong {length}',
  'completedList.dayCount': { other: '{count} công việc' },
  'completedList.noMatch': 'Không có việc đã hoàn thành nào khớp với các bộ lọc này.',
  'completedList.none': 'Chưa hoàn thành việc nào.',
} satisfies TranslationTable;
