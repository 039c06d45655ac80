import type { TranslationTable } from '../../types';

export default {
  'xp.newcomer': '새내기',
  'xp.starter': '입문자',
  'xp.regular': '단골',
  'xp.organiser': '정리꾼',
  'xp.achiever': '성취가',
  'xp.finisher': '마무리꾼',
  'xp.expert': '전문가',
  'xp.master': '마스터',
  'xp.grandmaster': '그랜드마스터',
  'xp.legend': '레전드',
} satisfies TranslationTable;
