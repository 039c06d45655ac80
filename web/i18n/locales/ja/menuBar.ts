import type { TranslationTable } from '../../types';

export default {
  'menuBar.open': 'Quorvane を開く',
  'menuBar.quit': 'Quorvane を終了',
  'menuBar.tooltipNone': 'Quorvane: 今日の残りはありません',
  'menuBar.tooltip': { other: 'Quorvane: 今日の残り {count} 件' },
  'menuBar.addPlaceholder': '今日のタスクを追加',
  'menuBar.stillRunningTitle': 'Quorvane は実行中です',
  'menuBar.stillRunningLinux': 'システムトレイにあるので、リマインダーは引き続き鳴ります。終了するには、アイコンのメニューから「Quorvane を終了」を選んでください。',
  'menuBar.settingTray': 'Quorvane をシステムトレイに置く',
  'menuBar.hintLinux': '今日のタスクと習慣にワンクリックでアクセスでき、ウィンドウを閉じてもリマインダーが鳴ります。',
} satisfies TranslationTable;
