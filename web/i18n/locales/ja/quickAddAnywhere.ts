import type { TranslationTable } from '../../types';

export default {
  'quickAddAnywhere.menu': 'タスクを追加…',
  'quickAddAnywhere.footer': 'Enter で追加、Esc で閉じる',
  'quickAddAnywhere.group': 'キーボード',
  'quickAddAnywhere.setting': 'どこからでもタスクを追加',
  'quickAddAnywhere.hint': 'どのアプリでも {keys} を押すと、Quorvane を開かずにタスクを追加できます。',
  'quickAddAnywhere.wayland': 'Wayland ではアプリがグローバルショートカットを使えません。デスクトップのキーボード設定で、次のコマンドを実行するショートカットを追加してください:',
  'quickAddAnywhere.keys': 'ショートカット',
  'quickAddAnywhere.recording': '新しいキーを押してください…',
  'quickAddAnywhere.change': '変更',
  'quickAddAnywhere.useDefault': '{keys} を使う',
  'quickAddAnywhere.recordingHintPc': '使いたいキーを押してください(例: Ctrl+Alt+N)。Esc で取り消します。',
  'quickAddAnywhere.reserved': '{keys} はシステムが使っています。別のキーを選んでください。',
  'quickAddAnywhere.needsModifierPc': '修飾キー2つとキーを組み合わせてください(例: Ctrl+Alt+N)。または Ctrl と Space。',
  'quickAddAnywhere.unsupported': 'そのキーはショートカットに使えません。文字、数字、Space を試してください。',
  'quickAddAnywhere.taken': '{keys} は別のアプリが使っています。別のキーを選んでください。',
  'quickAddAnywhere.systemMac': 'システムがこのショートカットを許可しませんでした。別のキーを選んでください。',
  'quickAddAnywhere.failed': 'Quorvane は {keys} をショートカットにできませんでした。別のキーを選んでください。',
  'quickAddAnywhere.command': 'クイック追加を開くコマンド',
  'quickAddAnywhere.copy': 'コピー',
  'quickAddAnywhere.copied': 'コピーしました',
} satisfies TranslationTable;
