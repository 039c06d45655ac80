import type { TranslationTable } from '../../types';

export default {
  'news.unread': { other: '{count}件の新着' },
  'news.tabUpdates': 'アップデート',
  'news.tabNews': 'ニュース',
  'news.new': '新着',
  'news.nothingUpdates': 'このバージョンの新着情報はまだありません。',
  'news.nothing': '現在ニュースはありません。',
  'news.allReleaseNotes': 'すべてのリリースノート',
  'news.watchInBrowser': 'ブラウザーで見る',
  'news.sections': 'ニュースの区分',
} satisfies TranslationTable;
