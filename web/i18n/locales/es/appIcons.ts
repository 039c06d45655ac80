import type { TranslationTable } from '../../types';

export default {
  'appIcons.founderGold': 'Oro fundador',
  'appIcons.trophy': 'Trofeo',
  'appIcons.christmas': 'Navidad',
  'appIcons.newYear': 'Año Nuevo',
  'appIcons.reachLevel': 'al nivel {level}',
  'appIcons.finishedResolution': 'un propósito cumplido',
  'appIcons.yearsWithQuorvane': { one: 'Un año con Quorvane', many: '{count} de años con Quorvane', other: '{count} años con Quorvane' },
  'appIcons.christmasUntil': 'hasta el {date}',
  'appIcons.newYearUntil': 'hasta el {date}',
} satisfies TranslationTable;
