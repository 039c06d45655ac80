import type { TranslationTable } from '../../types';

export default {
  'appIcons.founderGold': 'Gründergold',
  'appIcons.trophy': 'Pokal',
  'appIcons.christmas': 'Weihnachten',
  'appIcons.newYear': 'Neujahr',
  'appIcons.reachLevel': 'ab Stufe {level}',
  'appIcons.finishedResolution': 'ein erreichter Vorsatz',
  'appIcons.yearsWithQuorvane': { one: 'Ein Jahr mit Quorvane', other: '{count} Jahre mit Quorvane' },
  'appIcons.christmasUntil': 'bis {date}',
  'appIcons.newYearUntil': 'bis {date}',
} satisfies TranslationTable;
