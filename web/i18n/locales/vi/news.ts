import type { TranslationTable } from '../../types';

export default {
  'news.unread': { other: '{count} mới' },
  'news.tabUpdates': 'Cập nhật',
  'news.tabNews': 'Tin tức',
  'news.new': 'Mới',
  'news.nothingUpdates': 'Chưa có gì mới trong phiên bản này.',
  'news.nothing': 'Hiện chưa có tin tức.',
  'news.allReleaseNotes': 'Tất cả ghi chú phát hành',
  'news.watchInBrowser': 'Xem trong trình duyệt',
  'news.sections': 'Mục tin tức',
} satisfies TranslationTable;
