import type { TranslationTable } from '../../types';

export default {
  'news.unread': { other: '새 소식 {count}개' },
  'news.tabUpdates': '업데이트',
  'news.tabNews': '소식',
  'news.new': '새 소식',
  'news.nothingUpdates': '이 버전의 새 소식이 아직 없습니다.',
  'news.nothing': '지금은 소식이 없습니다.',
  'news.allReleaseNotes': '전체 릴리스 노트',
  'news.watchInBrowser': '브라우저에서 보기',
  'news.sections': '소식 구분',
} satisfies TranslationTable;
