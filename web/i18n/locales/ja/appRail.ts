import type { TranslationTable } from '../../types';

export default {
  'appRail.sections': 'セクション',
  'appRail.habits': '習慣',
  'appRail.matrix': 'マトリクス',
  'appRail.countdown': 'カウントダウン',
  'appRail.summary': 'まとめ',
  'appRail.review': '振り返り',
  'appRail.reviewDue': 'ふりかえり（準備完了）',
} satisfies TranslationTable;
