import type { TranslationTable } from '../../types';

export default {
  'types.nothing': 'Không có gì',
  'types.allOpenTasks': 'Tất cả việc chưa xong',
  'types.roundedSquare': 'Hình vuông bo góc',
  'types.circle': 'Hình tròn',
  'types.square': 'Hình vuông',
  'types.classic': 'Cổ điển',
  'types.left': 'Trái',
  'types.right': 'Phải',
} satisfies TranslationTable;
