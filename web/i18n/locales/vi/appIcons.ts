import type { TranslationTable } from '../../types';

export default {
  'appIcons.founderGold': 'Vàng nhà sáng lập',
  'appIcons.trophy': 'Cúp',
  'appIcons.christmas': 'Giáng sinh',
  'appIcons.newYear': 'Năm mới',
  'appIcons.reachLevel': 'ở cấp {level}',
  'appIcons.finishedResolution': 'một mục tiêu đã hoàn thành',
  'appIcons.yearsWithQuorvane': { other: '{count} năm cùng Quorvane' },
  'appIcons.christmasUntil': 'đến {date}',
  'appIcons.newYearUntil': 'đến {date}',
} satisfies TranslationTable;
