import type { TranslationTable } from '../../types';

export default {
  'appIcons.founderGold': '파운더 골드',
  'appIcons.trophy': '트로피',
  'appIcons.christmas': '크리스마스',
  'appIcons.newYear': '새해',
  'appIcons.reachLevel': '레벨 {level}에서',
  'appIcons.finishedResolution': '달성한 새해 다짐',
  'appIcons.yearsWithQuorvane': { other: 'Quorvane와 함께한 {count}년' },
  'appIcons.christmasUntil': '{date}까지',
  'appIcons.newYearUntil': '{date}까지',
} satisfies TranslationTable;
