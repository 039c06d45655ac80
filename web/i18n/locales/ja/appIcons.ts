import type { TranslationTable } from '../../types';

export default {
  'appIcons.founderGold': 'ファウンダーゴールド',
  'appIcons.trophy': 'トロフィー',
  'appIcons.christmas': 'クリスマス',
  'appIcons.newYear': 'お正月',
  'appIcons.reachLevel': 'レベル{level}で',
  'appIcons.finishedResolution': '達成した目標',
  'appIcons.yearsWithQuorvane': { other: 'Quorvaneと{count}年' },
  'appIcons.christmasUntil': '{date}まで',
  'appIcons.newYearUntil': '{date}まで',
} satisfies TranslationTable;
