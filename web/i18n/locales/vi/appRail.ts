import type { TranslationTable } from '../../types';

export default {
  'appRail.sections': 'Mục',
  'appRail.habits': 'Thói quen',
  'appRail.matrix': 'Ma trận',
  'appRail.countdown': 'Đếm ngược',
  'appRail.summary': 'Tóm tắt',
  'appRail.review': 'Nhìn lại',
  'appRail.reviewDue': 'Nhìn lại (đã sẵn sàng)',
} satisfies TranslationTable;
