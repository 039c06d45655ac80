import type { TranslationTable } from '../../types';

export default {
  'appearance.system': 'システム',
  'appearance.light': 'ライト',
  'appearance.dark': 'ダーク',
  'appearance.trueBlack': 'トゥルーブラック',
  'appearance.trueBlackHint': 'ダークモードで純粋な黒の背景にします。OLED 画面に優しい表示です。',
  'appearance.customColour': 'カスタムカラー',
  'appearance.customColourHint': '好きな色を選べます。明るい色と暗い色はそこから作られます。',
  'appearance.pickAColour': '色を選ぶ',
  'appearance.whichSideTheTickSitsOn': 'タスクのどちら側にチェックボックスを置くか。',
  'appearance.seasonal': '季節のエフェクト',
  'appearance.snowAgain': 'もう一度雪を降らせる',
  'appearance.fireworksAgain': 'もう一度花火を上げる',
  'appearance.seasonalHint': '12月は雪、お正月は花火。',
  'appearance.snowNote': '{date}まで雪が降ります · 設定 → 外観 でオフにできます',
  'appearance.fireworksNote': '{date}まで花火 · 設定 → 外観 でオフにできます',
} satisfies TranslationTable;
