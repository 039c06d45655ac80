import type { TranslationTable } from '../../types';

export default {
  'organize.everyOpenTask': 'Mọi công việc đang mở',
  'organize.due.none': 'Không có ngày',
  'organize.due.overdue': 'Quá hạn',
  'organize.due.today': 'Đến hạn hôm nay',
  'organize.due.week': 'Đến hạn tuần này',
  'organize.due.month': 'Đến hạn trong 30 ngày',
  'organize.status.done': 'Đã xong',
  'organize.status.all': 'Đang mở và đã xong',
} satisfies TranslationTable;
