import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': 'コバルト',
  'colours.violet': 'バイオレット',
  'colours.forest': 'フォレスト',
  'colours.rose': 'ローズ',
  'colours.plum': 'プラム',
  'colours.ember': 'エンバー',
  'colours.slate': 'スレート',
} satisfies TranslationTable;
