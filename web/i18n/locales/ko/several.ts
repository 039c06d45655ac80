import type { TranslationTable } from '../../types';

export default {
  'several.name': '이름을 무엇으로 할까요?',
  'several.namePlaceholder': '챕터',
  'several.nameHint': '이름의 #은 번호로 바뀝니다. #이 없으면 끝에 번호가 붙습니다.',
  'several.howMany': '몇 개인가요?',
  'several.startAt': '시작 번호',
  'several.dated': '종료일 전까지 날짜 배정',
  'several.start': '시작',
  'several.finish': '종료',
  'several.weekdaysOnly': '평일만',
  'several.noDays': '배정할 날이 없습니다. 더 늦은 종료일을 선택하세요.',
  'several.added': { other: '{list}에 할 일 {count}개를 추가했습니다.' },
  'several.subtasksTitle': '하위 할 일 여러 개 추가',
  'several.addSeveral': '여러 개 추가…',
  'several.addedSubtasks': { other: '하위 할 일 {count}개를 추가했습니다.' },
} satisfies TranslationTable;
