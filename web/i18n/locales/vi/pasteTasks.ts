import type { TranslationTable } from '../../types';

export default {
  'pasteTasks.open': 'Dán công việc…',
  'pasteTasks.title': 'Dán công việc',
  'pasteTasks.label': 'Công việc, mỗi dòng một việc',
  'pasteTasks.hint': 'Ngày và lặp lại trong một dòng được đọc như khi gõ. Dòng thụt lề thành công việc con (có dấu như “- ”) hoặc ghi chú.',
  'pasteTasks.add': { other: 'Thêm {count} công việc' },
  'pasteTasks.tooMany': 'Mỗi lần chỉ thêm {max} việc đầu tiên.',
  'pasteTasks.added': { other: 'Đã thêm {count} công việc vào {list}.' },
} satisfies TranslationTable;
