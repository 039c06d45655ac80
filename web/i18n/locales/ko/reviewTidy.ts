import type { TranslationTable } from '../../types';

export default {
  'reviewTidy.markDone': '“{title}” 완료로 표시',
  'reviewTidy.delete': '“{title}” 삭제',
  'reviewTidy.deleted': '작업을 삭제했어요. 돌아보기와 기록에서도 사라집니다',
} satisfies TranslationTable;
