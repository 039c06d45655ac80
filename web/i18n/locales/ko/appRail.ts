import type { TranslationTable } from '../../types';

export default {
  'appRail.sections': '섹션',
  'appRail.habits': '습관',
  'appRail.matrix': '매트릭스',
  'appRail.countdown': '카운트다운',
  'appRail.summary': '요약',
  'appRail.review': '돌아보기',
  'appRail.reviewDue': '돌아보기 (준비됨)',
} satisfies TranslationTable;
