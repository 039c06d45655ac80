import type { TranslationTable } from '../../types';

export default {
  'appRail.sections': 'セクション',
  'appRail.habits': '習慣',
  'appRail.matrix': 'マトリクス',
  'appRail.countdown': 'カウントダウン',
  'appRail.summary': 'まとめ',
  'appRail.review': '振り返り',
} satisfies TranslationTable;
