import type { TranslationTable } from '../../types';

export default {
  'completedList.toolbar': '완료한 할 일 필터',
  'completedList.range': '기간',
  'completedList.list': '목록',
  'completedList.anyList': '모든 목록',
  'completedList.tag': '태그',
  'completedList.anyTag': '모든 태그',
  'completedList.search': '완료한 할 일 검색',
  'completedList.clearSearch': '검색어 지우기',
  'completedList.sort': '정렬',
  'completedList.sortNewest': '최신순',
  'completedList.sortOldest': '오래된순',
  'completedList.sortTitle': '제목',
  'completedList.sortList': '목록',
  'completedList.sortPriority': '우선순위',
  'completedList.reset': '초기화',
  'completedList.done': '{length}개 완료',
  'completedList.dayCount': { other: '할 일 {count}개' },
  'completedList.noMatch': '이 필터에 맞는 완료한 할 일이 없습니다.',
  'completedList.none': '아직 완료한 할 일이 없습니다.',
} satisfies TranslationTable;
