import type { TranslationTable } from '../../types';

export default {
  'appIcons.founderGold': 'Oro fondatore',
  'appIcons.trophy': 'Trofeo',
  'appIcons.christmas': 'Natale',
  'appIcons.newYear': 'Capodanno',
  'appIcons.reachLevel': 'al livello {level}',
  'appIcons.finishedResolution': 'un proposito raggiunto',
  'appIcons.yearsWithQuorvane': { one: 'Un anno con Quorvane', many: '{count} di anni con Quorvane', other: '{count} anni con Quorvane' },
  'appIcons.christmasUntil': 'fino al {date}',
  'appIcons.newYearUntil': 'fino al {date}',
} satisfies TranslationTable;
