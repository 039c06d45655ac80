import type { TranslationTable } from '../../types';

export default {
  'bulk.movedTo': 'Đã chuyển {tasks} sang {to}',
  'bulk.movedSomeStayed': 'Đã chuyển {tasks} sang {to}. Công việc có tệp vẫn ở lại.',
  'bulk.dateCleared': '{tasks}: đã xóa ngày',
  'bulk.set': '{tasks}: {what}',
  'bulk.tagAdded': 'Đã thêm #{tag} vào {tasks}',
  'bulk.tagRemoved': 'Đã bỏ #{tag} khỏi {tasks}',
  'bulk.completed': 'Đã hoàn thành {tasks}',
  'bulk.deleted': 'Đã xóa {tasks}',
  'bulk.madeSubtasks': 'Đã đưa {tasks} vào trong “{title}”',
  'bulk.madeSubtasksSomeStayed': 'Đã đưa {tasks} vào trong “{title}”. Công việc có tệp vẫn là công việc riêng.',
  'bulk.madeSubtasksNone': 'Công việc có tệp vẫn là công việc riêng; không có gì được đưa vào.',
} satisfies TranslationTable;
