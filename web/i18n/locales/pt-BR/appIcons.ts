import type { TranslationTable } from '../../types';

export default {
  'appIcons.founderGold': 'Ouro fundador',
  'appIcons.trophy': 'Troféu',
  'appIcons.christmas': 'Natal',
  'appIcons.newYear': 'Ano-Novo',
  'appIcons.reachLevel': 'no nível {level}',
  'appIcons.finishedResolution': 'uma meta cumprida',
  'appIcons.yearsWithQuorvane': { one: 'Um ano com o Quorvane', many: '{count} de anos com o Quorvane', other: '{count} anos com o Quorvane' },
  'appIcons.christmasUntil': 'até {date}',
  'appIcons.newYearUntil': 'até {date}',
} satisfies TranslationTable;
