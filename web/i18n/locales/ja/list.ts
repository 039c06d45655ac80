import type { TranslationTable } from '../../types';

export default {
  'list.newList': '新しいリスト',
  'list.name': '名前',
  'list.colour': '色',
  'list.newFolder': '新しいフォルダー…',
  'list.privacy': 'プライバシー',
  'list.off': 'オフ',
  'list.overviewTitle': 'リスト',
  'list.inbox': '受信箱',
  'list.emptyFolder': 'まだリストがありません',
  'list.exportNothing': 'このリストにはエクスポートするタスクがありません。',
  'list.exportCopied': 'リストをコピーしました。メッセージやメールに貼り付けてください。',
  'list.exportIncludeDone': '完了したタスクを含める',
  'list.exportDoneInPlace': '完了したタスクを元の位置に',
  'list.exportCopy': 'テキストとしてコピー',
  'list.exportMarkdown': 'Markdownファイル',
  'list.exportPdf': 'PDF',
  'list.exportGroup': 'エクスポート',
} satisfies TranslationTable;
