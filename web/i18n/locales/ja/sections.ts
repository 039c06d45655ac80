import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': 'タスク',
  'sections.show': '{name}を表示',
  'sections.hide': '{name}を隠す',
  'sections.options': '{name}のオプション',
  'sections.rename': '名前を変更',
  'sections.addBelow': '下にセクションを追加',
  'sections.delete': 'セクションを削除',
  'sections.deleteQuestion': '「{name}」を削除しますか？',
  'sections.deleteBody': 'セクション内のタスクは、セクションなしでリストに残ります。',
  'sections.empty': 'タスクはありません。ここにドラッグしてください。',
  'sections.namePlaceholder': 'セクション名',
  'sections.nameLabel': 'セクション名',
  'sections.deleteTitle': '「{name}」を削除しますか？',
} satisfies TranslationTable;
