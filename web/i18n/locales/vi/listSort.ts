import type { TranslationTable } from '../../types';

export default {
  'listSort.smart': 'Thông minh',
  'listSort.date': 'Ngày',
  'listSort.alpha': 'Theo bảng chữ cái',
  'listSort.newest': 'Mới nhất trước',
  'listSort.oldest': 'Cũ nhất trước',
  'listSort.manual': 'Thứ tự của bạn',
} satisfies TranslationTable;
