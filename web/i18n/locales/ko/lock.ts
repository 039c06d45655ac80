import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': '잠긴 목록은 공유할 수 없습니다. 먼저 잠금을 해제하세요.',
  'lock.reminderTitle': '미리 알림',
  'lock.reminderBody': '기한이 된 항목이 있습니다. Quorvane을 열어 확인하세요.',
} satisfies TranslationTable;
