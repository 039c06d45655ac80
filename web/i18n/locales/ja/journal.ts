import type { TranslationTable } from '../../types';

export default {
  'journal.title': '日記',
  'journal.label': '日記',
  'journal.placeholder': 'よければ、今日のことを一言どうぞ。',
  'journal.openMenu': 'メニューを開く',
  'journal.count': { other: '{count}件' },
  'journal.off': '日記はオフになっています。',
  'journal.turnOn': 'オンにする',
  'journal.empty': 'まだ記録はありません。「今日」のページで1行書くと、ここに表示されます。',
  'journal.hint': '記録をクリックすると編集できます。空にすると削除されます。',
  'journal.entryLabel': '{date}の日記',
} satisfies TranslationTable;
