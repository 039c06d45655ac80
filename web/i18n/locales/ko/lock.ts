import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': '잠긴 목록은 공유할 수 없습니다. 먼저 잠금을 해제하세요.',
} satisfies TranslationTable;
