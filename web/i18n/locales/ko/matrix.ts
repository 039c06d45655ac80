import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': '먼저 하기',
  'matrix.schedule': '일정 잡기',
  'matrix.delegate': '위임하기',
  'matrix.later': '나중에',
  'matrix.title': '매트릭스',
  'matrix.note': '중요도는 우선순위로, 긴급도는 날짜로 정합니다. 드래그해서 옮기세요.',
  'matrix.doFirstHint': '긴급하고 중요함',
  'matrix.scheduleHint': '중요하지만 긴급하지 않음',
  'matrix.delegateHint': '긴급하지만 중요하지 않음',
  'matrix.laterHint': '긴급하지도 중요하지도 않음',
  'matrix.nothingHere': '아무것도 없습니다.',
  'matrix.count': { other: '할 일 {count}개' },
} satisfies TranslationTable;
