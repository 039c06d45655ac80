import type { TranslationTable } from '../../types';

export default {
  'importCard.title': '다른 앱에서 오셨나요?',
  'importCard.body': '할 일을 가져오세요. Quorvane은 다른 할 일 관리 앱이 내보낸 파일이나 붙여넣은 목록을 읽습니다.',
  'importCard.import': '가져오기',
  'importCard.dismiss': '다시 표시 안 함',
} satisfies TranslationTable;
