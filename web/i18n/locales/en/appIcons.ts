import type { TranslationTable } from '../../types';

export default {
  'appIcons.founderGold': 'Founder gold',
  'appIcons.trophy': 'Trophy',
  'appIcons.christmas': 'Christmas',
  'appIcons.newYear': 'New Year',
  'appIcons.reachLevel': 'at level {level}',
  'appIcons.finishedResolution': 'a finished resolution',
  'appIcons.yearsWithQuorvane': { one: 'One year with Quorvane', other: '{count} years with Quorvane' },
  'appIcons.christmasUntil': 'until {date}',
  'appIcons.newYearUntil': 'until {date}',
} satisfies TranslationTable;
