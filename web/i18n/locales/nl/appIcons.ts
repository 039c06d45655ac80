import type { TranslationTable } from '../../types';

export default {
  'appIcons.founderGold': 'Oprichtersgoud',
  'appIcons.trophy': 'Trofee',
  'appIcons.christmas': 'Kerst',
  'appIcons.newYear': 'Nieuwjaar',
  'appIcons.reachLevel': 'vanaf niveau {level}',
  'appIcons.finishedResolution': 'een behaald voornemen',
  'appIcons.yearsWithQuorvane': { one: 'Eén jaar met Quorvane', other: '{count} jaar met Quorvane' },
  'appIcons.christmasUntil': 'tot {date}',
  'appIcons.newYearUntil': 'tot {date}',
} satisfies TranslationTable;
