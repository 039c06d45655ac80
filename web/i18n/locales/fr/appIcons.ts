import type { TranslationTable } from '../../types';

export default {
  'appIcons.founderGold': 'Or fondateur',
  'appIcons.trophy': 'Trophée',
  'appIcons.christmas': 'Noël',
  'appIcons.newYear': 'Nouvel An',
  'appIcons.reachLevel': 'au niveau {level}',
  'appIcons.finishedResolution': 'une résolution tenue',
  'appIcons.yearsWithQuorvane': { one: 'Un an avec Quorvane', many: '{count} d’années avec Quorvane', other: '{count} ans avec Quorvane' },
  'appIcons.christmasUntil': 'jusqu’au {date}',
  'appIcons.newYearUntil': 'jusqu’au {date}',
} satisfies TranslationTable;
