import type { TranslationTable } from '../../types';

export default {
  'pasteTasks.open': 'タスクを貼り付け…',
  'pasteTasks.title': 'タスクを貼り付け',
  'pasteTasks.label': 'タスク（1 行に 1 件）',
  'pasteTasks.hint': '行の中の日付や繰り返しは入力時と同じように読み取られます。字下げした行はサブタスク（「- 」などの記号付き）かメモになります。',
  'pasteTasks.add': { other: '{count} 件を追加' },
  'pasteTasks.tooMany': '一度に追加できるのは最初の {max} 件までです。',
  'pasteTasks.added': { other: '{list}に {count} 件のタスクを追加しました。' },
} satisfies TranslationTable;
