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
} satisfies TranslationTable;
