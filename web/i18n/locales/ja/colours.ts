import type { TranslationTable } from '../../types';

export default {
  'colours.cobalt': 'コバルト',
  'colours.violet': 'バイオレット',
  'colours.forest': 'フォレスト',
  'colours.rose': 'ローズ',
  'colours.plum': 'プラム',
  'colours.ember': 'エンバー',
  'colours.slate': 'スレート',
  'colours.crimson': 'クリムゾン',
  'colours.midnight': 'ミッドナイト',
  'colours.bronze': 'ブロンズ',
  'colours.silver': 'シルバー',
  'colours.platinum': 'プラチナ',
  'colours.sapphire': 'サファイア',
  'colours.emerald': 'エメラルド',
  'colours.ruby': 'ルビー',
  'colours.amethyst': 'アメジスト',
  'colours.diamond': 'ダイヤモンド',
} satisfies TranslationTable;
