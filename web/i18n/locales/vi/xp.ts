import type { TranslationTable } from '../../types';

export default {
  'xp.newcomer': 'Người mới',
  'xp.starter': 'Khởi đầu',
  'xp.regular': 'Quen thuộc',
  'xp.organiser': 'Người sắp xếp',
  'xp.achiever': 'Người đạt được',
  'xp.finisher': 'Người về đích',
  'xp.expert': 'Chuyên gia',
  'xp.master': 'Bậc thầy',
  'xp.grandmaster': 'Đại kiện tướng',
  'xp.legend': 'Huyền thoại',
} satisfies TranslationTable;
