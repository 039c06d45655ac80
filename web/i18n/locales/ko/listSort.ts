import type { TranslationTable } from '../../types';

export default {
  'listSort.smart': '스마트',
  'listSort.date': '날짜',
  'listSort.alpha': '이름순',
  'listSort.newest': '최신순',
  'listSort.oldest': '오래된순',
  'listSort.manual': '직접 정렬',
} satisfies TranslationTable;
