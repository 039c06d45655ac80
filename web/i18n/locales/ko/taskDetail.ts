import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': '날짜를 기준으로 반복합니다',
  'taskDetail.repeatsFromDateWithDeadline': '날짜를 기준으로 반복하며 마감일도 함께 옮겨집니다',
  'taskDetail.repeatsFromDeadline': '마감일을 기준으로 반복합니다',
  'taskDetail.addADateOrDeadlineSoTheRepeat': '반복을 시작할 기준이 되도록 날짜나 마감일을 추가하세요',
} satisfies TranslationTable;
