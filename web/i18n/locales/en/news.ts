import type { TranslationTable } from '../../types';

export default {
  'news.unread': { one: '{count} new', other: '{count} new' },
  'news.tabUpdates': 'Updates',
  'news.tabNews': 'News',
  'news.new': 'New',
  'news.nothingUpdates': 'Nothing new in this version yet.',
  'news.nothing': 'No news right now.',
  'news.allReleaseNotes': 'All release notes',
  'news.watchInBrowser': 'Watch in the browser',
  'news.sections': 'News sections',
} satisfies TranslationTable;
